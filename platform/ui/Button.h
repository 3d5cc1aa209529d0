#pragma once

#include <functional>

#include "platform/ui/Control.h"

namespace ink {

/// A click runs the operation that the template binds, and then the listeners that code has added.
class Button : public Control {
public:
    static void Describe(TypeBuilder<Button>& type);
    void Click() override;

    /// The first label on the button.
    Handle<Label> Caption() const;

    Listeners<> onClick;

private:
    std::function<void(Node&)> operation_;
};

} // namespace ink
