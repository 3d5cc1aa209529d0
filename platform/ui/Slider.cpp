/*
 * Turns a drag along the track into a value between min and max, and moves the fill and the knob
 * to match.
 */
#include "platform/ui/Slider.h"

#include <cmath>

#include "platform/scene/ComponentCatalog.h"
#include "platform/ui/Image.h"

namespace ink {

void Slider::Describe(TypeBuilder<Slider>& type) {
    type.Value("min", &Slider::min)
        .Value("max", &Slider::max)
        .Value("value", &Slider::value_)
        .Value("wholeNumbers", &Slider::wholeNumbers)
        .Link("Fill", &Slider::fill_)
        .Link("Knob", &Slider::knob_);
}

void Slider::OnCreate() {
    Control::OnCreate();
    Show();
}

void Slider::DragTo(Vec2 point) {
    const Rect track = GetNode().CanvasRect();
    // With limits 0 and 10, a point a quarter along gives 2.5, which SetValue rounds to 3 for
    // whole numbers; a point beyond the track is clamped there.
    if (!track.IsEmpty())
        SetValue(std::lerp(min, max, (point.x - track.x) / track.width));
}

void Slider::SetValue(float value) {
    value = std::clamp(wholeNumbers ? std::round(value) : value, min, max);
    if (value == value_)
        return;
    value_ = value;
    Show();
    onChange.Notify(value);
}

void Slider::Show() {
    // Equal limits would divide by zero, so they show as empty.
    const float share = max > min ? (value_ - min) / (max - min) : 0;
    fill_->SetFill(share);
    knob_->SetAnchors({share, 0.5F}, {share, 0.5F});
}

} // namespace ink
