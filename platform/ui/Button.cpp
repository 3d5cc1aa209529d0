#include "platform/ui/Button.h"

#include "platform/scene/Runtime.h"
#include "platform/ui/Label.h"

namespace ink {

void Button::Describe(TypeBuilder<Button>& type) {
    type.Field([](Button& button, FieldBinder& binder) {
        if (std::string call; binder.Read("click", call))
            button.operation_ = Runtime::Current().GetTemplates().BindOperation(call, binder.Element());
    });
}

void Button::Click() {
    if (operation_)
        Guarded([this] { operation_(GetNode()); });
    onClick.Notify();
}

Handle<Label> Button::Caption() const { return GetNode().GetBelow<Label>(); }

} // namespace ink
