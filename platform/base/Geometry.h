#pragma once

#include <algorithm>

namespace ink {

struct Vec2 {
    float x = 0;
    float y = 0;

    bool operator==(const Vec2&) const = default;
};

constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
constexpr Vec2 operator*(Vec2 a, float factor) { return {a.x * factor, a.y * factor}; }

/// A rectangle on the canvas, measured from the canvas's top left corner with y growing downwards.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr float Right() const { return x + width; }
    constexpr float Bottom() const { return y + height; }
    constexpr Vec2 Centre() const { return {x + width / 2, y + height / 2}; }
    constexpr bool IsEmpty() const { return width <= 0 || height <= 0; }
    constexpr bool Contains(Vec2 point) const {
        return point.x >= x && point.x <= Right() && point.y >= y && point.y <= Bottom();
    }
    constexpr Rect Intersection(const Rect& other) const {
        const float left = std::max(x, other.x);
        const float top = std::max(y, other.y);
        return {left, top, std::min(Right(), other.Right()) - left, std::min(Bottom(), other.Bottom()) - top};
    }
    bool operator==(const Rect&) const = default;
};

struct Margins {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    bool operator==(const Margins&) const = default;
};

/// A rectangle in world units, whose origin is the middle of the screen with y growing upwards.
struct WorldRect {
    Vec2 bottomLeft;
    Vec2 topRight;
};

inline constexpr Vec2 canvasSize{540, 960};
inline constexpr Rect wholeCanvas{0, 0, canvasSize.x, canvasSize.y};
inline constexpr float canvasUnitsPerWorldUnit = 32;

/// Where the camera sees a viewport point: (0, 0) is the bottom left of the screen and (1, 1) the top right.
constexpr Vec2 ViewportToWorld(Vec2 viewport) {
    return (viewport - Vec2{0.5F, 0.5F}) * canvasSize * (1 / canvasUnitsPerWorldUnit);
}

constexpr Vec2 CanvasToWorld(Vec2 point) {
    return Vec2{point.x - canvasSize.x / 2, canvasSize.y / 2 - point.y} * (1 / canvasUnitsPerWorldUnit);
}

} // namespace ink
