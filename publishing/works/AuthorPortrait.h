#pragma once

#include <string>

namespace ink {

/// The paragraph about the author's fame, skills and works, with colour markup. The windows that show it write the
/// number of fans in different ways, so it is given as a text.
std::string AuthorPortrait(const std::string& fansText);

} // namespace ink
