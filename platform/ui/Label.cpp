#include "platform/ui/Label.h"

#include <limits>

#include "platform/scene/Runtime.h"
#include "platform/ui/Painter.h"

namespace ink {
namespace {

constexpr Color inkColor = Color::FromBytes(100, 61, 61);
constexpr Color compositionColor = Color::FromBytes(58, 132, 196);
constexpr float unlimited = std::numeric_limits<float>::infinity();
/// Absorbs rounding, so that a box of the preferred size holds its text.
constexpr float slack = 0.05F;

float ReadAlignment(FieldBinder& binder, const char* name, std::string_view start, std::string_view end) {
    const auto word = binder.Get<std::string>(name, "center");
    if (word != start && word != end && word != "center")
        binder.Element().Fail("unknown alignment \"" + word + '"');
    if (word == "center")
        return 0.5F;
    return word == start ? 0 : 1;
}

} // namespace

void Label::Describe(TypeBuilder<Label>& type) {
    type.Value("text", &Label::text_)
        .Value("textSize", &Label::size_)
        .Value("minTextSize", &Label::minSize_)
        .Value("lineHeight", &Label::lineHeight_)
        .Value("wrap", &Label::wraps_)
        .Value("markup", &Label::readsMarkup_)
        .Field([](Label& label, FieldBinder& binder) {
            label.alignment_.x = ReadAlignment(binder, "align", "left", "right");
            label.alignment_.y = ReadAlignment(binder, "valign", "top", "bottom");
            const Color color = binder.Get("color", inkColor);
            label.SetColor(color.WithAlpha(binder.Get("alpha", color.a)));
        });
}

void Label::SetText(std::string_view text) {
    if (text == text_)
        return;
    text_ = text;
    fitted_.reset();
    GetNode().MarkChanged();
}

std::string Label::PlainText() const {
    if (!readsMarkup_)
        return text_;
    std::u32string characters;
    for (const Glyph& glyph : ParseMarkup(text_))
        characters += glyph.character;
    return EncodeUtf8(characters);
}

void Label::SetComposition(std::string_view composition) {
    Change(composition_, std::string(composition));
    fitted_.reset();
}

float Label::PreferredWidth() const { return Extent(Lines(Glyphs(), unlimited, size_), size_).x; }

float Label::PreferredHeight() const { return Extent(Lines(Glyphs(), GetNode().Size().x, size_), size_).y; }

bool Label::Overflows() { return !Fits(FitInto(GetNode().Size())); }

float Label::StartOfText() {
    const Fitted& fitted = FitInto(GetNode().Size());
    return (fitted.box.x - (fitted.lines.front().width * fitted.size)) * alignment_.x;
}

float Label::EndOfText() {
    const Fitted& fitted = FitInto(GetNode().Size());
    const float width = fitted.lines.back().width * fitted.size;
    return (fitted.box.x - width) * alignment_.x + width;
}

void Label::Paint(Painter& painter, const Placement& placement) {
    if (text_.empty() && composition_.empty())
        return;
    Typeface& typeface = Runtime::Current().GetTypeface();
    const Fitted& fitted = FitInto(placement.size);
    const Rect area = placement.OnCanvas();
    const float zoom = placement.scale.x;
    const float size = fitted.size * zoom;
    float middle = area.y + (area.height - Extent(fitted.lines, size).y) * alignment_.y + size / 2;
    for (const TextLine& line : fitted.lines) {
        float left = area.x + (area.width - line.width * size) * alignment_.x;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const Glyph& glyph = fitted.glyphs[i];
            painter.DrawGlyph(glyph.character, {left, middle}, size, zoom, AsDrawn(glyph.color.value_or(GetColor())));
            left += typeface.Advance(glyph.character) * size;
        }
        middle += size * lineHeight_;
    }
}

std::vector<Glyph> Label::Glyphs() const {
    std::vector<Glyph> glyphs = readsMarkup_ ? ParseMarkup(text_) : PlainGlyphs(text_);
    for (const char32_t character : DecodeUtf8(composition_))
        glyphs.push_back({character, compositionColor});
    return glyphs;
}

std::vector<TextLine> Label::Lines(const std::vector<Glyph>& glyphs, float width, float size) const {
    return BreakLines(glyphs, wraps_ ? (width + slack) / size : unlimited, Runtime::Current().GetTypeface());
}

Vec2 Label::Extent(const std::vector<TextLine>& lines, float size) const {
    const float widest = std::ranges::max(lines, {}, &TextLine::width).width;
    return Vec2{widest, 1 + static_cast<float>(lines.size() - 1) * lineHeight_} * size;
}

bool Label::Fits(const Fitted& fitted) const {
    const Vec2 extent = Extent(fitted.lines, fitted.size);
    return fitted.glyphs.empty() || (extent.x <= fitted.box.x + 2 * slack && extent.y <= fitted.box.y + slack);
}

const Label::Fitted& Label::FitInto(Vec2 box) {
    if (fitted_ && fitted_->box == box)
        return *fitted_;
    Fitted fitted{box, size_, Glyphs(), {}};
    fitted.lines = Lines(fitted.glyphs, box.x, fitted.size);
    while (!Fits(fitted) && fitted.size - 1 >= minSize_) {
        fitted.size -= 1;
        fitted.lines = Lines(fitted.glyphs, box.x, fitted.size);
    }
    fitted_ = std::move(fitted);
    return *fitted_;
}

} // namespace ink
