#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Color.h"

namespace ink {

class Typeface;

struct Glyph {
    char32_t character = 0;
    /// Set by markup; otherwise the label's colour applies.
    std::optional<Color> color;
};

/// Reads <color=#RRGGBB>...</color>, and "<<" as one "<". Anything else stays as it is written.
std::vector<Glyph> ParseMarkup(std::string_view text);
std::vector<Glyph> PlainGlyphs(std::string_view text);

/// Makes a text safe to put into markup; needed for everything that a player typed.
std::string EscapeMarkup(std::string_view text);

/// The glyphs from `begin` up to `end`. The width is a multiple of the text size.
struct TextLine {
    std::size_t begin = 0;
    std::size_t end = 0;
    float width = 0;
};

/// Breaks at line feeds, and wherever Unicode allows it when a line would grow wider than `maxWidth`.
std::vector<TextLine> BreakLines(const std::vector<Glyph>& glyphs, float maxWidth, Typeface& typeface);

} // namespace ink
