#pragma once

#include <string>
#include <string_view>

#include "platform/ui/Control.h"

namespace ink {

/// One line of typed text, edited at its end. Its label always holds exactly the text, and never reads markup.
class InputField : public Control {
public:
    static void Describe(TypeBuilder<InputField>& type);
    void OnFrame() override;
    void Click() override;

    const std::string& Text() const;
    /// Drops control characters and whatever exceeds the limit.
    void SetText(std::string_view text);
    void Insert(std::string_view text);
    void Backspace();
    void SetComposition(std::string_view composition);

    /// In UTF-16 units.
    int limit = 24;
    Listeners<const std::string&> onChange;

private:
    void ShowPlaceholder();

    Handle<Label> label_;
    Handle<Node> placeholder_;
    Handle<Node> caret_;
    bool composing_ = false;
    int framesFocused_ = 0;
};

} // namespace ink
