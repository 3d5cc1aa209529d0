/*
 * Runs the news ticker. CreatMessage adds a line as a child of the strip, and OnFrame moves the
 * first child to the left and destroys it once it is past the edge, which makes the next child the
 * first. The child nodes are the whole queue; no other list has to be kept in step.
 */
#include "publishing/notices/MessageText.h"

#include "day/clock/Main.h"
#include "framework/ui/UIUtil.h"
#include "platform/scene/ComponentCatalog.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace ink {
namespace {

/// In world units a second.
constexpr float speed = 5;
constexpr float stripAlpha = 0.4F;

// ASCII counts 15 and a longer character 25, or 50 if it has four bytes. Continuation bytes, 0x80
// to 0xBF, add nothing, so each character counts once: "《A》" gives 25 + 15 + 25 = 65.
float EstimatedWidth(const std::string& text) {
    constexpr int narrow = 15;
    constexpr int wide = 25;
    // Counted on the bytes, since it runs in every frame: a four-byte character is two UTF-16 units.
    int width = 0;
    for (const unsigned char byte : text) {
        if (byte < 0x80)
            width += narrow;
        else if (byte >= 0xC0)
            width += byte >= 0xF0 ? 2 * wide : wide;
    }
    return static_cast<float>(width);
}

} // namespace

void MessageText::Describe(TypeBuilder<MessageText>& type) {
    type.TemplatePath("Message_text", &MessageText::Message_text);
}

void MessageText::OnFrame() {
    const bool empty = GetNode().ChildCount() == 0;
    // The strip is made transparent rather than inactive while it has no lines.
    GetNode().Get<Image>()->SetColor({0, 0, 0, empty ? 0 : stripAlpha});
    if (empty)
        return;
    Node& line = GetNode().Child(0);
    const float rightOffset = line.OffsetMax().x;
    if (Main::TimeFlow)
        line.SetAnchoredPosition(line.AnchoredPosition() - Vec2{frameTime * speed * canvasUnitsPerWorldUnit, 0});
    // The line has to travel the canvas width plus its own estimated width; at 65 that is 65 units
    // beyond the canvas.
    if (rightOffset <= -(EstimatedWidth(line.GetBelow<Label>()->Text()) + canvasSize.x))
        line.Destroy();
}

void MessageText::CreatMessage(const std::string& text) {
    UIUtil::InstantiateStretched(Message_text, GetNode()).GetBelow<Label>()->SetText(text);
}

} // namespace ink
