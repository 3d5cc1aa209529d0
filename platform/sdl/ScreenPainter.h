#pragma once

#include <cstdint>
#include <map>
#include <tuple>

#include "platform/sdl/Font.h"
#include "platform/sdl/Owned.h"

namespace ink {

/// Draws the canvas into an SDL renderer, as large as fits, with bars around it. Pictures and glyphs are rasterised
/// at the size they have on the screen and kept until they have gone unused for long. A picture keeps only the part of
/// its pixels that is not clear, and one that is drawn translucent twice running at the same alpha gets a raster with
/// that alpha in its pixels: blending a picture whose alpha is modulated costs the software renderer twice as much.
class ScreenPainter : public Painter {
public:
    ScreenPainter(SDL_Renderer& renderer, Font& font) : renderer_(renderer), font_(font) {}

    void Draw(Runtime& runtime);
    Vec2 PixelToCanvas(Vec2 pixel) const { return (pixel - origin_) * (1 / pixelsPerUnit_); }
    Vec2 CanvasToPixel(Vec2 point) const { return origin_ + point * pixelsPerUnit_; }
    /// For when the renderer has lost its textures.
    void ForgetRasters();

    void Clip(const Rect& area) override;
    void Fill(const Rect& area, Color color) override;
    void DrawPicture(const Picture& picture, const Rect& area, float zoom, Color tint, float shown) override;
    void DrawGlyph(char32_t character, Vec2 position, float size, float zoom, Color color) override;
    Rect HiddenPart(const Picture* picture, const Rect& area, float zoom) override;

private:
    struct Raster {
        Owned<SDL_Texture> texture;
        /// Where the texture lies in the whole raster; a glyph's texture is all of it.
        SDL_Rect kept{};
        Vec2 offset;
        bool opaque = false;
        /// For a raster that is not opaque, the part of it whose pixels are all wholly opaque, if there is one.
        SDL_Rect solid{};
        /// The alpha, from 1 to 254, that the picture was last drawn translucent with.
        Uint8 lastAlpha = SDL_ALPHA_OPAQUE;
        /// What the texture holds, for a picture that is drawn translucent: its faded rasters are made from it.
        Owned<SDL_Surface> pixels;
        std::uint64_t lastDrawn = 0;
    };
    /// A picture with its width, height and the alpha that its pixels have been given, or no picture with a character
    /// and its size.
    using Key = std::tuple<const Picture*, int, int, Uint8>;

    /// A picture's raster over an area: its pixels across and down, and its pixels per canvas unit.
    struct Size {
        int width;
        int height;
        float scale;
    };

    void FitCanvas();
    Size RasterSize(const Rect& area, float zoom) const;
    Raster& PictureRaster(const Key& key, float rasterScale, bool keepPixels);
    /// The raster of the picture with the key's alpha in its pixels, made from those of its whole raster.
    Raster& FadedRaster(Raster& whole, const Key& key, float rasterScale);
    /// The picture without its clear margin, and in `kept` where that lies in the whole; nothing if all is clear.
    Owned<SDL_Surface> VisiblePixels(const Key& key, float rasterScale, SDL_Rect& kept);
    void Keep(Raster& raster, Owned<SDL_Surface> pixels);
    void Upload(Raster& raster, SDL_Surface& surface, const SDL_Rect& kept);
    void Copy(Raster& raster, const SDL_Rect& from, const SDL_Rect& to, Color tint);
    SDL_Rect ToPixels(const Rect& area) const;
    void Evict();

    SDL_Renderer& renderer_;
    Font& font_;
    Vec2 origin_;
    float pixelsPerUnit_ = 1;
    Rect clip_;
    std::map<Key, Raster> rasters_;
    std::int64_t cachedPixels_ = 0;
    std::uint64_t drawing_ = 0;
};

} // namespace ink
