#pragma once

#include "platform/base/Color.h"
#include "platform/base/Geometry.h"

namespace ink {

class Runtime;
struct Picture;

/// The measures of the game's one font, as multiples of the text size.
class Typeface {
public:
    virtual ~Typeface() = default;
    virtual float Advance(char32_t character) = 0;
};

/// What graphics are drawn with, in canvas units. `zoom` is how much the node is scaled; it lets a painter reuse one
/// raster while a node grows or shrinks.
class Painter {
public:
    virtual ~Painter() = default;

    virtual void Clip(const Rect& area) = 0;
    virtual void Fill(const Rect& area, Color color) = 0;
    /// Stretches the picture over `area` and shows the share `shown` of it, from the left.
    virtual void DrawPicture(const Picture& picture, const Rect& area, float zoom, Color tint, float shown) = 0;
    /// `position` is the left end of the middle line of the glyph's box.
    virtual void DrawGlyph(char32_t character, Vec2 position, float size, float zoom, Color color) = 0;
    /// Where the picture drawn whole over `area` with an opaque tint, or without a picture an opaque fill of it, would
    /// leave nothing below it to be seen, when it covers the whole canvas; empty otherwise, and from a painter that
    /// cannot tell cheaply.
    virtual Rect HiddenPart(const Picture* /*picture*/, const Rect& /*area*/, float /*zoom*/) { return {}; }
};

/// Draws everything that can be seen, back to front. What lies under a graphic over the whole canvas, within the part
/// that it hides, is neither drawn nor rasterised.
void PaintScene(Runtime& runtime, Painter& painter);

} // namespace ink
