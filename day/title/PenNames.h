#pragma once

#include <optional>
#include <string>

namespace ink {

/// A pen name of at most six characters, put together from the name table. Nothing when the table yields none within
/// a bounded number of draws.
std::optional<std::string> RandomPenName();

} // namespace ink
