#pragma once

#include "platform/ui/Control.h"

namespace ink {

/// A value that is dragged sideways. The image "Fill" and the node "Knob" below it follow the value.
class Slider : public Control {
public:
    static void Describe(TypeBuilder<Slider>& type);
    void OnCreate() override;
    bool TakesDrags() const override { return true; }
    void DragTo(Vec2 point) override;

    float Value() const { return value_; }
    void SetValue(float value);

    float min = 0;
    float max = 1;
    bool wholeNumbers = false;
    Listeners<float> onChange;

private:
    void Show();

    float value_ = 0;
    Handle<Image> fill_;
    Handle<Node> knob_;
};

} // namespace ink
