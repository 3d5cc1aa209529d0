#pragma once

#include <string>
#include <string_view>

namespace ink {

class Driver;

/// Carries out one line of the driver's language (docs/tools.md) and returns its answer as one line of JSON.
std::string RunCommand(Driver& driver, std::string_view line);

} // namespace ink
