#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace ink {

/// Cut toward zero. A value beyond the range gives the nearest limit, and not-a-number gives 0.
int TruncateToInt(double value);
std::int64_t TruncateToInt64(double value);

/// The nearest whole number, a half going to the even neighbour. Saturates like the functions above.
int RoundToInt(double value);
std::int64_t RoundToInt64(double value);

int ClampToInt(std::int64_t value);

template <std::signed_integral T> constexpr T SaturatingAdd(T a, std::type_identity_t<T> b) {
    T sum{};
    if (!__builtin_add_overflow(a, b, &sum))
        return sum;
    return b < 0 ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

template <std::signed_integral T> constexpr T SaturatingSubtract(T a, std::type_identity_t<T> b) {
    T difference{};
    if (!__builtin_sub_overflow(a, b, &difference))
        return difference;
    return b > 0 ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

template <std::signed_integral T> constexpr T SaturatingMultiply(T a, std::type_identity_t<T> b) {
    T product{};
    if (!__builtin_mul_overflow(a, b, &product))
        return product;
    return (a < 0) != (b < 0) ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

/// Exactly `decimals` decimals ("#0.0" is 1, "#0" is 0). A half rounds away from zero, judged on the value's
/// 15-digit decimal form, so 7.35 gives "7.4".
std::string FormatFixed(double value, int decimals);

/// The everyday form of a number: at most 15 significant digits (7 for a float) and no trailing zeros.
std::string FormatNumber(double value);
std::string FormatNumber(float value);

/// Reads a whole text as one decimal number, allowing a sign and surrounding white space. Defined for int,
/// std::int64_t, std::uint64_t, float and double; only finite values are numbers.
template <class T> std::optional<T> ParseNumber(std::string_view text);

} // namespace ink
