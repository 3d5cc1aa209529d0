#pragma once

#include <memory>
#include <unordered_map>

#include "platform/device/Files.h"
#include "platform/ui/Painter.h"

struct SDL_Surface;

namespace ink {

/// A TrueType font that measures and rasterises single glyphs.
class Font : public Typeface {
public:
    /// A file that is missing or is no font is fatal.
    explicit Font(const Path& file);
    ~Font() override;

    float Advance(char32_t character) override;

    struct Raster {
        /// White on transparent, for the caller to free; none for a character that draws nothing.
        SDL_Surface* surface = nullptr;
        /// The surface's top left corner, measured from the left end of the glyph's middle line.
        Vec2 offset;
    };
    Raster Rasterise(char32_t character, int pixelSize);

private:
    struct Faces;

    std::unique_ptr<Faces> faces_;
    std::unordered_map<char32_t, float> advances_;
    int pixelSize_ = 0;
};

} // namespace ink
