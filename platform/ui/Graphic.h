#pragma once

#include "platform/base/Color.h"
#include "platform/scene/Node.h"

namespace ink {

class Painter;

/// A component that draws something in its node's rectangle.
class Graphic : public Component {
public:
    Color GetColor() const { return color_; }
    void SetColor(Color color) { Change(color_, color); }
    float Alpha() const { return color_.a; }
    void SetAlpha(float alpha) { Change(color_.a, alpha); }
    /// A second factor on the alpha, which cross-fades move.
    float Opacity() const { return opacity_; }
    void SetOpacity(float opacity) { Change(opacity_, opacity); }
    /// Darkens the graphic without touching its colour, as a control does while it is held.
    void SetShade(float shade) { Change(shade_, shade); }
    bool IsClear() const { return color_.a * opacity_ <= 0; }

    virtual void Paint(Painter& painter, const Placement& placement) = 0;
    /// For a graphic over the whole canvas, the part of the canvas in which what Paint draws leaves nothing below it to
    /// be seen; empty for any other.
    virtual Rect HiddenPart(Painter& /*painter*/, const Placement& /*placement*/) { return {}; }

protected:
    Color AsDrawn(Color color) const {
        return {color.r * shade_, color.g * shade_, color.b * shade_, std::min(color_.a, 1.0F) * opacity_};
    }

    template <class T> void Change(T& field, const T& value) {
        if (field == value)
            return;
        field = value;
        GetNode().MarkChanged();
    }

private:
    Color color_;
    float opacity_ = 1;
    float shade_ = 1;
};

} // namespace ink
