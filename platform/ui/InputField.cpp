#include "platform/ui/InputField.h"

#include "platform/scene/ComponentCatalog.h"
#include "platform/ui/Input.h"
#include "platform/ui/Label.h"

namespace ink {

void InputField::Describe(TypeBuilder<InputField>& type) {
    type.Value("limit", &InputField::limit)
        .Link("Placeholder", &InputField::placeholder_)
        .Link("Caret", &InputField::caret_)
        .Field([](InputField& field, FieldBinder&) { field.label_ = field.caret_->GetAbove<Label>(); });
}

void InputField::OnFrame() {
    constexpr int blinkFrames = framesPerSecond / 2;
    const bool focused = TheInput().Focus().Get() == this;
    framesFocused_ = focused ? (framesFocused_ + 1) % (2 * blinkFrames) : 0;
    caret_->SetActive(focused && framesFocused_ < blinkFrames);
    if (focused)
        caret_->SetAnchoredPosition({label_->EndOfText(), 0});
}

void InputField::Click() { TheInput().SetFocus(this); }

const std::string& InputField::Text() const { return label_->Text(); }

void InputField::SetText(std::string_view text) {
    std::u32string kept;
    int length = 0;
    for (const char32_t character : DecodeUtf8(text)) {
        if (character < U' ' || character == U'\x7F')
            continue;
        length += Utf16Length(EncodeUtf8({&character, 1}));
        if (length > limit)
            break;
        kept += character;
    }
    const std::string next = EncodeUtf8(kept);
    if (next == Text())
        return;
    label_->SetText(next);
    framesFocused_ = 0;
    ShowPlaceholder();
    onChange.Notify(next);
}

void InputField::Insert(std::string_view text) {
    SetComposition({});
    SetText(Text() + std::string(text));
}

// While an input method composes, the key is meant for it.
void InputField::Backspace() {
    const std::u32string characters = DecodeUtf8(Text());
    if (!composing_ && !characters.empty())
        SetText(EncodeUtf8(characters.substr(0, characters.size() - 1)));
}

void InputField::SetComposition(std::string_view composition) {
    composing_ = !composition.empty();
    label_->SetComposition(composition);
    ShowPlaceholder();
}

void InputField::ShowPlaceholder() { placeholder_->SetActive(Text().empty() && !composing_); }

} // namespace ink
