/*
 * Converts between numbers and text and narrows doubles to integers without overflow. The integer
 * functions share one saturating cast. FormatFixed rounds on decimal digits held in a string
 * instead of on the binary value, and ParseNumber also reads the exponent for that step.
 */
#include "platform/base/Numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "platform/base/Strings.h"

namespace ink {
namespace {

template <class T> T Saturate(double whole) {
    // Not-a-number fails both comparisons below and would reach the cast, which is undefined for
    // it.
    if (std::isnan(whole))
        return 0;
    // The test is >= because the largest std::int64_t becomes 2^63 as a double, one more than the
    // type can hold.
    if (whole >= static_cast<double>(std::numeric_limits<T>::max()))
        return std::numeric_limits<T>::max();
    if (whole <= static_cast<double>(std::numeric_limits<T>::min()))
        return std::numeric_limits<T>::min();
    return static_cast<T>(whole);
}

// Adds one with carry: "199" becomes "200", "999" becomes "1000", and an empty text becomes "1".
void Increment(std::string& digits) {
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        if (*digit != '9') {
            ++*digit;
            return;
        }
        *digit = '0';
    }
    digits.insert(digits.begin(), '1');
}

/// The digits of magnitude x 10^decimals, rounded to a whole number.
std::string ScaledDigits(double magnitude, int decimals) {
    const std::string scientific = fmt::format("{:.14e}", magnitude);
    const std::size_t exponentAt = scientific.find('e');
    // For 7.35 with 1 decimal the exponent is 0, so 2 digits are kept. The digits are cut to
    // "735", the last one rounds up, and "73" becomes "74".
    const int kept = ParseNumber<int>(scientific.substr(exponentAt + 1)).value_or(0) + 1 + decimals;
    // The value is below a tenth of the last place, as 0.001 is with 1 decimal, and cannot round
    // up to it.
    if (kept < 0)
        return {};
    std::string digits = scientific.front() + scientific.substr(2, exponentAt - 2);
    digits.resize(static_cast<std::size_t>(kept) + 1, '0');
    const bool roundsUp = digits.back() >= '5';
    digits.pop_back();
    if (roundsUp)
        Increment(digits);
    return digits;
}

} // namespace

int TruncateToInt(double value) { return Saturate<int>(value); }

std::int64_t TruncateToInt64(double value) { return Saturate<std::int64_t>(value); }

int RoundToInt(double value) { return Saturate<int>(std::nearbyint(value)); }

std::int64_t RoundToInt64(double value) { return Saturate<std::int64_t>(std::nearbyint(value)); }

int ClampToInt(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

std::string FormatFixed(double value, int decimals) {
    if (!std::isfinite(value))
        return FormatNumber(value);
    std::string text = ScaledDigits(std::abs(value), decimals);
    // A value that rounds to zero loses its sign: -0.04 with 1 decimal gives "0.0".
    const bool negative = value < 0 && text.find_first_not_of('0') != std::string::npos;
    const auto places = static_cast<std::size_t>(decimals);
    // Leaves at least one digit before the point: 0.05 with 1 decimal arrives as "1" and becomes
    // "01", then "0.1".
    if (text.size() <= places)
        text.insert(0, places + 1 - text.size(), '0');
    if (places > 0)
        text.insert(text.size() - places, 1, '.');
    return negative ? '-' + text : text;
}

// Adding zero turns a negative zero into a plain one.
std::string FormatNumber(double value) { return fmt::format("{:.15g}", value + 0.0); }

std::string FormatNumber(float value) { return fmt::format("{:.7g}", value + 0.0F); }

template <class T> std::optional<T> ParseNumber(std::string_view text) {
    text = Trim(text);
    // std::from_chars takes no leading plus. "+-5" keeps its plus and so is refused.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    T value{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(static_cast<double>(value)))
        return std::nullopt;
    return value;
}

// The template's body is visible only in this source file, so a further type needs its own line
// here.
template std::optional<int> ParseNumber(std::string_view);
template std::optional<std::int64_t> ParseNumber(std::string_view);
template std::optional<std::uint64_t> ParseNumber(std::string_view);
template std::optional<float> ParseNumber(std::string_view);
template std::optional<double> ParseNumber(std::string_view);

} // namespace ink
