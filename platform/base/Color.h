#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace ink {

/// A colour with channels from 0 to 1. Values outside that range are kept, and clamped only for drawing.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color FromBytes(int red, int green, int blue, int alpha = 255) {
        return {static_cast<float>(red) / 255, static_cast<float>(green) / 255, static_cast<float>(blue) / 255,
                static_cast<float>(alpha) / 255};
    }
    /// Reads "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> Parse(std::string_view text);
    static std::uint8_t ToByte(float channel);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    bool operator==(const Color&) const = default;
};

} // namespace ink
