/*
 * Tests whether an identity number is consistent in itself, without asking any service. The length
 * comes first so that the slices taken later are in range, and the digit test precedes the others
 * because they calculate with the characters.
 */
#include "services/identity/RealNameAuthentication.h"

#include <algorithm>
#include <array>
#include <chrono>

#include "framework/common/CommonUtil.h"

namespace ink::RealNameAuthentication {
namespace {

constexpr std::size_t digitCount = 17;

bool IsDigit(char character) { return character >= '0' && character <= '9'; }

bool IsProvince(std::string_view code) {
    // Must stay in ascending order, as the binary search relies on it.
    constexpr std::array provinces{11, 12, 13, 14, 15, 21, 22, 23, 31, 32, 33, 34, 35, 36, 37, 41, 42, 43,
                                   44, 45, 46, 50, 51, 52, 53, 54, 61, 62, 63, 64, 65, 71, 81, 82, 91};
    return std::ranges::binary_search(provinces, CommonUtil::ToInt32(code));
}

bool IsDate(std::string_view yyyymmdd) {
    using namespace std::chrono;
    const int number = CommonUtil::ToInt32(yyyymmdd);
    // 19900230 splits into 1990, 2 and 30, which ok() refuses because February has no such day.
    const year_month_day date = year(number / 10000) / (number / 100 % 100) / (number % 100);
    return date.year() >= year(1) && date.ok();
}

/// ISO 7064 MOD 11-2.
char CheckCharacter(std::string_view digits) {
    constexpr std::string_view byRemainder = "10x98765432";
    std::size_t remainder = 0;
    // For the digits "11" the remainder goes 0, 2, 6, and entry 6 of the table is '6'.
    for (const char digit : digits)
        remainder = (remainder + static_cast<std::size_t>(digit - '0')) * 2 % byRemainder.size();
    return byRemainder[remainder];
}

} // namespace

bool CheckIDCard18(std::string_view idNumber) {
    if (idNumber.size() != digitCount + 1)
        return false;
    const std::string_view digits = idNumber.substr(0, digitCount);
    // The table holds a small x, so a capital one is folded before the comparison.
    const char last = idNumber.back() == 'X' ? 'x' : idNumber.back();
    return std::ranges::all_of(digits, IsDigit) && IsProvince(digits.substr(0, 2)) && IsDate(digits.substr(6, 8)) &&
           last == CheckCharacter(digits);
}

} // namespace ink::RealNameAuthentication
