#pragma once

#include <string_view>

namespace ink::RealNameAuthentication {

/// Whether the text is a well-formed 18-character identity number by GB 11643-1999: digits, a province, a date of
/// birth and the right check character. It says nothing of whether the number has been issued.
bool CheckIDCard18(std::string_view idNumber);

} // namespace ink::RealNameAuthentication
