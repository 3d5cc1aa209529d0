/*
 * Turns text into coloured glyphs and cuts these into lines. ParseMarkup or PlainGlyphs makes the
 * glyphs, and BreakLines returns ranges of indices into them, so the lines mean nothing without
 * the same glyphs. Tags are gone by the time lines are broken, and so take no width and no part in
 * the choice of breaks.
 */
#include "platform/ui/TextLayout.h"

#include <linebreak.h>

#include "platform/base/Strings.h"
#include "platform/ui/Painter.h"

namespace ink {
namespace {

constexpr std::u32string_view openTag = U"<color=";
constexpr std::u32string_view closeTag = U"</color>";

/// Entry i says whether a line may end after glyph i.
std::vector<char> BreakOpportunities(const std::vector<Glyph>& glyphs) {
    static const bool ready = (init_linebreak(), true);
    std::vector<utf32_t> characters;
    characters.reserve(glyphs.size());
    for (const Glyph& glyph : glyphs)
        characters.push_back(glyph.character);
    std::vector<char> breaks(glyphs.size());
    if (ready && !glyphs.empty())
        set_linebreaks_utf32(characters.data(), characters.size(), "zh", breaks.data());
    return breaks;
}

TextLine Measure(const std::vector<Glyph>& glyphs, std::size_t begin, std::size_t end, Typeface& typeface) {
    TextLine line{begin, end, 0};
    for (std::size_t i = begin; i < end; ++i)
        line.width += typeface.Advance(glyphs[i].character);
    return line;
}

} // namespace

std::vector<Glyph> ParseMarkup(std::string_view text) {
    const std::u32string characters = DecodeUtf8(text);
    std::vector<Glyph> glyphs;
    std::vector<Color> colors;
    for (std::u32string_view rest = characters; !rest.empty();) {
        const std::size_t tagEnd = rest.starts_with(openTag) ? rest.find(U'>') : std::u32string_view::npos;
        // A tag that has no end, or whose colour does not parse, is left to be read as plain
        // characters below.
        const std::optional<Color> opened =
            tagEnd != std::u32string_view::npos
                ? Color::Parse(EncodeUtf8(rest.substr(openTag.size(), tagEnd - openTag.size())))
                : std::nullopt;
        if (opened) {
            colors.push_back(*opened);
            rest.remove_prefix(tagEnd + 1);
        } else if (rest.starts_with(closeTag) && !colors.empty()) {
            // Colours nest: closing one returns to the colour around it. A closing tag with no
            // colour open stays text.
            colors.pop_back();
            rest.remove_prefix(closeTag.size());
        } else {
            glyphs.push_back({rest.front(), colors.empty() ? std::nullopt : std::optional(colors.back())});
            // EscapeMarkup relies on this: "<<color=" shows as "<color=" because the pair is taken
            // before a tag can be seen in it.
            rest.remove_prefix(rest.starts_with(U"<<") ? 2 : 1);
        }
    }
    return glyphs;
}

std::vector<Glyph> PlainGlyphs(std::string_view text) {
    std::vector<Glyph> glyphs;
    for (const char32_t character : DecodeUtf8(text))
        glyphs.push_back({character, std::nullopt});
    return glyphs;
}

std::string EscapeMarkup(std::string_view text) { return ReplaceAll(text, "<", "<<"); }

std::vector<TextLine> BreakLines(const std::vector<Glyph>& glyphs, float maxWidth, Typeface& typeface) {
    const std::vector<char> breaks = BreakOpportunities(glyphs);
    std::vector<TextLine> lines;
    std::size_t begin = 0;
    std::size_t lastBreak = 0;
    float width = 0;
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        const char32_t character = glyphs[i].character;
        if (character == U'\n') {
            lines.push_back(Measure(glyphs, begin, i, typeface));
            begin = i + 1;
            width = 0;
            continue;
        }
        width += typeface.Advance(character);
        // At a width of 5 with characters of 1, "abc defg" overflows at "e" and is cut after the
        // space, leaving "de" to go on with. A space may hang over the edge, and a line cut here
        // keeps at least one glyph, however narrow the width.
        if (width > maxWidth && i > begin && character != U' ') {
            // A word longer than the line is cut where it overflows.
            const std::size_t end = lastBreak > begin ? lastBreak : i;
            lines.push_back(Measure(glyphs, begin, end, typeface));
            begin = end;
            width = Measure(glyphs, begin, i + 1, typeface).width;
        }
        if (breaks[i] == LINEBREAK_ALLOWBREAK)
            lastBreak = i + 1;
    }
    // Runs even for an empty text or after a final line feed, so there is always at least one
    // line.
    lines.push_back(Measure(glyphs, begin, glyphs.size(), typeface));
    return lines;
}

} // namespace ink
