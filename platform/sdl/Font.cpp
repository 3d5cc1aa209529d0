#include "platform/sdl/Font.h"

#include <SDL_ttf.h>

#include "platform/base/Errors.h"
#include "platform/sdl/FileStream.h"
#include "platform/sdl/Owned.h"

namespace ink {
namespace {

constexpr int measuringSize = 1000;
/// How far the middle of a Chinese character lies above the baseline.
constexpr float middleAboveBaseline = 0.36F;

using Face = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

/// The font file, open for the faces to read as they need it. The file layer opens only a regular file, so that a pipe
/// or a device at its name keeps no one waiting.
FileDescriptor OpenFile(const Path& file) {
    try {
        return InstalledFiles().OpenToRead(file);
    } catch (const FileError& failure) {
        throw FatalError("cannot load the font " + file.string() + ": " + failure.what(),
                         FatalError::Cause::Installation, file.string(), failure.Code());
    }
}

/// The face reads from `file` for as long as it lives.
Face Open(const Path& path, const FileDescriptor& file) {
    static const int started = TTF_Init();
    SDL_RWops* source = started == 0 ? OpenStream(file, path) : nullptr;
    Face face(source != nullptr ? TTF_OpenFontRW(source, 1, measuringSize) : nullptr, &TTF_CloseFont);
    if (!face)
        throw FatalError("cannot load the font " + path.string() + ": " + TTF_GetError(),
                         FatalError::Cause::Installation, path.string());
    TTF_SetFontHinting(face.get(), TTF_HINTING_NONE);
    return face;
}

} // namespace

struct Font::Faces {
    explicit Faces(const Path& path) : file(OpenFile(path)), measuring(Open(path, file)), drawing(Open(path, file)) {}

    /// Declared first, so that it outlives both faces.
    FileDescriptor file;
    Face measuring;
    Face drawing;
};

Font::Font(const Path& file) : faces_(std::make_unique<Faces>(file)) {}

Font::~Font() = default;

float Font::Advance(char32_t character) {
    const auto [entry, added] = advances_.try_emplace(character, 0);
    int advance = 0;
    if (added &&
        TTF_GlyphMetrics32(faces_->measuring.get(), character, nullptr, nullptr, nullptr, nullptr, &advance) == 0)
        entry->second = static_cast<float>(advance) / measuringSize;
    return entry->second;
}

Font::Raster Font::Rasterise(char32_t character, int pixelSize) {
    TTF_Font* face = faces_->drawing.get();
    if (std::exchange(pixelSize_, pixelSize) != pixelSize)
        TTF_SetFontSize(face, pixelSize);
    int left = 0;
    int top = 0;
    TTF_GlyphMetrics32(face, character, &left, nullptr, nullptr, &top, nullptr);
    const auto baseline = static_cast<float>(std::max(top, TTF_FontAscent(face)));
    return {TTF_RenderGlyph32_Blended(face, character, SDL_Color{255, 255, 255, 255}),
            {static_cast<float>(std::min(left, 0)), middleAboveBaseline * static_cast<float>(pixelSize) - baseline}};
}

} // namespace ink
