/*
 * Converts colours between hexadecimal text, float channels and bytes.
 */
#include "platform/base/Color.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "platform/base/Numbers.h"

namespace ink {

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9))
        return std::nullopt;
    std::array<std::uint8_t, 4> channels{255, 255, 255, 255};
    // Half the length, rounded down, is the number of digit pairs: 7 characters give 3 and leave
    // alpha at 255, 9 give 4. A pair such as "1G" stops after one digit and is refused.
    for (std::size_t i = 0; i < text.size() / 2; ++i) {
        const char* digits = text.data() + 1 + 2 * i;
        if (std::from_chars(digits, digits + 2, channels.at(i), 16).ptr != digits + 2)
            return std::nullopt;
    }
    return FromBytes(channels[0], channels[1], channels[2], channels[3]);
}

std::uint8_t Color::ToByte(float channel) {
    return static_cast<std::uint8_t>(std::clamp(RoundToInt(channel * 255), 0, 255));
}

} // namespace ink
