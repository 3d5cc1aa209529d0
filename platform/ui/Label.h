#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Graphic.h"
#include "platform/ui/TextLayout.h"

namespace ink {

/// A text in its node's rectangle. One that does not fit shrinks, down to the label's smallest size. Colour markup is
/// read only where the template asks for it.
class Label : public Graphic {
public:
    static void Describe(TypeBuilder<Label>& type);
    void Paint(Painter& painter, const Placement& placement) override;

    const std::string& Text() const { return text_; }
    void SetText(std::string_view text);
    /// The text as the player reads it, without markup.
    std::string PlainText() const;
    /// What an input method is composing, shown after the text.
    void SetComposition(std::string_view composition);

    /// The room that the text takes at its full size: unwrapped, and wrapped to the node's width.
    float PreferredWidth() const;
    float PreferredHeight() const;
    /// Whether the text sticks out of the node even at its smallest size.
    bool Overflows();
    /// Where the first line starts, and where the last one ends, measured from the node's left edge.
    float StartOfText();
    float EndOfText();
    /// The size at which the text is drawn, after shrinking to fit, in the node's own units.
    float ShownSize() { return FitInto(GetNode().Size()).size; }

private:
    struct Fitted {
        Vec2 box;
        float size = 0;
        std::vector<Glyph> glyphs;
        std::vector<TextLine> lines;
    };

    std::vector<Glyph> Glyphs() const;
    std::vector<TextLine> Lines(const std::vector<Glyph>& glyphs, float width, float size) const;
    Vec2 Extent(const std::vector<TextLine>& lines, float size) const;
    bool Fits(const Fitted& fitted) const;
    const Fitted& FitInto(Vec2 box);

    std::string text_;
    std::string composition_;
    float size_ = 20;
    float minSize_ = 15;
    float lineHeight_ = 1.4F;
    /// From 0 (left, top) to 1 (right, bottom).
    Vec2 alignment_{0.5F, 0.5F};
    bool wraps_ = false;
    bool readsMarkup_ = false;
    std::optional<Fitted> fitted_;
};

} // namespace ink
