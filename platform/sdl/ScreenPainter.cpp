/*
 * Paints frames through an SDL renderer from a cache of textures. Draw fits the canvas, clears the
 * output, passes the painter to PaintScene and evicts old rasters last. DrawPicture and DrawGlyph
 * find or make a raster in rasters_ and draw it with Copy, which stamps it with the current
 * drawing_; Evict goes by those stamps. Upload and Keep add to cachedPixels_, and Evict must
 * subtract the same amounts. Canvas units become pixels through origin_ and pixelsPerUnit_, and a
 * new scale empties the cache.
 */
#include "platform/sdl/ScreenPainter.h"

#include <cmath>
#include <vector>

#include "platform/base/Numbers.h"
#include "platform/sdl/Rasterise.h"

namespace ink {
namespace {

constexpr float cachedScreens = 6;

/// A node that pops in passes through many scales, and all near one power of two share a raster.
float RasterZoom(float zoom) {
    // Zooms from about 0.63 to 1.25 share the raster at 1, so a raster is enlarged by a quarter at
    // most; 1.3 gives 1.04 here and so takes the one at 2.
    constexpr float tolerance = 0.8F;
    return std::max(0.5F, std::exp2(std::ceil(std::log2(zoom * tolerance))));
}

// Halves go up on both sides of zero, 1.5 to 2 and -1.5 to -1, so that something moving across
// zero takes even steps.
int Nearest(float pixels) { return TruncateToInt(std::floor(pixels + 0.5F)); }

/// The pixels of a row of a surface of 32 bits a pixel.
Uint32* Row(const SDL_Surface& surface, int y) {
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface.pixels) + std::ptrdiff_t{y} * surface.pitch);
}

/// The smallest rectangle outside which every pixel is clear; empty when all of them are.
SDL_Rect VisiblePart(const SDL_Surface& surface) {
    // The bounds start inside out, so that a surface with no visible pixel ends with left not
    // below right.
    int left = surface.w;
    int right = 0;
    int top = surface.h;
    int bottom = 0;
    for (int y = 0; y < surface.h; ++y) {
        const Uint32* row = Row(surface, y);
        int first = 0;
        while (first < surface.w && row[first] < 0x01000000)
            ++first;
        if (first == surface.w)
            continue;
        int last = surface.w - 1;
        while (row[last] < 0x01000000)
            --last;
        left = std::min(left, first);
        right = std::max(right, last + 1);
        top = std::min(top, y);
        bottom = y + 1;
    }
    return left < right ? SDL_Rect{left, top, right - left, bottom - top} : SDL_Rect{};
}

/// All of the surface but its outermost pixels, if every pixel there is wholly opaque; otherwise nothing.
SDL_Rect SolidInside(const SDL_Surface& surface) {
    for (int y = 1; y < surface.h - 1; ++y) {
        const Uint32* row = Row(surface, y);
        for (int x = 1; x < surface.w - 1; ++x)
            if (row[x] < 0xFF000000)
                return {};
    }
    // A surface of 10 by 6 can give {1, 1, 8, 4}; one at most 2 pixels wide or high has no inside.
    return surface.w > 2 && surface.h > 2 ? SDL_Rect{1, 1, surface.w - 2, surface.h - 2} : SDL_Rect{};
}

/// Multiplies the alpha of every pixel by `alpha` / 255, as the renderer would while blending.
void FadePixels(SDL_Surface& surface, Uint8 alpha) {
    for (int y = 0; y < surface.h; ++y) {
        Uint32* row = Row(surface, y);
        for (int x = 0; x < surface.w; ++x) {
            // Adding 127 rounds to the nearest: an alpha of 3 faded by 128 is 511 / 255, so 2,
            // where 384 / 255 would give 1.
            const Uint32 faded = ((row[x] >> 24) * alpha + 127) / 255;
            row[x] = (row[x] & 0x00FFFFFF) | (faded << 24);
        }
    }
}

} // namespace

void ScreenPainter::Draw(Runtime& runtime) {
    ++drawing_;
    FitCanvas();
    SDL_RenderSetClipRect(&renderer_, nullptr);
    SDL_SetRenderDrawColor(&renderer_, 0x2B, 0x1C, 0x1C, 255);
    SDL_RenderClear(&renderer_);
    // The renderer's clip was lifted above, so the remembered one has to go too. Otherwise, if the
    // last frame ended on the area this one begins with, Clip would take it for a repeat and not
    // set it.
    clip_ = {};
    PaintScene(runtime, *this);
    SDL_RenderFlush(&renderer_);
    Evict();
}

void ScreenPainter::ForgetRasters() {
    rasters_.clear();
    cachedPixels_ = 0;
}

void ScreenPainter::Clip(const Rect& area) {
    // clip_ changes even for an empty area. The drawing methods then find no overlap with it and
    // return, so the renderer's own clip need not change.
    if (std::exchange(clip_, area) == area || area.IsEmpty())
        return;
    const SDL_Rect pixels = ToPixels(area);
    SDL_RenderSetClipRect(&renderer_, &pixels);
}

void ScreenPainter::Fill(const Rect& area, Color color) {
    if (area.Intersection(clip_).IsEmpty())
        return;
    const SDL_Rect pixels = ToPixels(area);
    SDL_SetRenderDrawBlendMode(&renderer_, color.a >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(&renderer_, Color::ToByte(color.r), Color::ToByte(color.g), Color::ToByte(color.b),
                           Color::ToByte(color.a));
    SDL_RenderFillRect(&renderer_, &pixels);
}

void ScreenPainter::DrawPicture(const Picture& picture, const Rect& area, float zoom, Color tint, float shown) {
    const SDL_Rect to = ToPixels(area);
    if (area.Intersection(clip_).IsEmpty() || to.w <= 0 || to.h <= 0)
        return;
    const auto [width, height, rasterScale] = RasterSize(area, zoom);
    // A fade passes through many alphas and keeps the one raster; an alpha that stays gets a raster of its own.
    const Uint8 alpha = Color::ToByte(tint.a);
    const bool translucent = alpha > 0 && alpha < SDL_ALPHA_OPAQUE;
    Raster* raster = &PictureRaster({&picture, width, height, SDL_ALPHA_OPAQUE}, rasterScale, translucent);
    // lastAlpha starts at 255, which no translucent alpha equals, so an alpha of 128 is modulated
    // the first time and gets a faded raster the second. The whole raster is stamped as well, or
    // it could be evicted while its faded copy is in use.
    if (translucent && std::exchange(raster->lastAlpha, alpha) == alpha) {
        raster->lastDrawn = drawing_;
        raster = &FadedRaster(*raster, {&picture, width, height, alpha}, rasterScale);
        tint.a = 1;
    }

    // The part of the raster that is shown, from the left, and of that the part that is not clear.
    SDL_Rect from{0, 0, Nearest(static_cast<float>(width) * shown), height};
    // A picture that failed or is all clear has an empty kept and stops here. It is stamped all
    // the same, since evicting its entry would have the file read, and an error logged, once more.
    if (SDL_IntersectRect(&from, &raster->kept, &from) == SDL_FALSE) {
        raster->lastDrawn = drawing_;
        return;
    }
    const float across = static_cast<float>(to.w) / static_cast<float>(width);
    const float down = static_cast<float>(to.h) / static_cast<float>(height);
    // Each edge is rounded by itself and the size is the difference: 25 to 75 at half size becomes
    // 13 to 38, 25 pixels wide.
    const int left = Nearest(static_cast<float>(from.x) * across);
    const int top = Nearest(static_cast<float>(from.y) * down);
    const SDL_Rect shownPart{to.x + left, to.y + top, Nearest(static_cast<float>(from.x + from.w) * across) - left,
                             Nearest(static_cast<float>(from.y + from.h) * down) - top};
    Copy(*raster, {from.x - raster->kept.x, from.y - raster->kept.y, from.w, from.h}, shownPart, tint);
}

void ScreenPainter::DrawGlyph(char32_t character, Vec2 position, float size, float zoom, Color color) {
    if (zoom <= 0 || Rect{position.x, position.y - size, size, 2 * size}.Intersection(clip_).IsEmpty())
        return;
    // The size already includes the zoom. At size 20, zoom 0.8 and one pixel per unit, the glyph
    // is rasterised at 25 and shrunk by 0.8 when drawn, so that nearby zooms of the same text
    // reuse it.
    const float shrink = zoom / RasterZoom(zoom);
    const int pixelSize = std::max(1, Nearest(size / shrink * pixelsPerUnit_));
    const auto [entry, added] =
        rasters_.try_emplace({nullptr, static_cast<int>(character), pixelSize, SDL_ALPHA_OPAQUE});
    Raster& raster = entry->second;
    if (added) {
        const Font::Raster glyph = font_.Rasterise(character, pixelSize);
        raster.offset = glyph.offset;
        // Owned frees the glyph's surface once it is uploaded. A character without one keeps an
        // entry with no texture, which Copy skips.
        if (const Owned<SDL_Surface> surface{glyph.surface})
            Upload(raster, *surface, {0, 0, surface->w, surface->h});
    }
    const Vec2 corner = CanvasToPixel(position) + raster.offset * shrink;
    const SDL_Rect& whole = raster.kept;
    Copy(raster, whole,
         {Nearest(corner.x), Nearest(corner.y), Nearest(static_cast<float>(whole.w) * shrink),
          Nearest(static_cast<float>(whole.h) * shrink)},
         color);
}

Rect ScreenPainter::HiddenPart(const Picture* picture, const Rect& area, float zoom) {
    const SDL_Rect canvas = ToPixels(wholeCanvas);
    const SDL_Rect to = ToPixels(area);
    SDL_Rect covered{};
    if (SDL_IntersectRect(&to, &canvas, &covered) == SDL_FALSE || SDL_RectEquals(&covered, &canvas) == SDL_FALSE)
        return {};
    if (picture == nullptr)
        return wholeCanvas;
    // The picture is drawn next in any case, so its raster is made now rather than a moment later.
    const auto [width, height, rasterScale] = RasterSize(area, zoom);
    const Raster& raster = PictureRaster({picture, width, height, SDL_ALPHA_OPAQUE}, rasterScale, false);
    // A raster can be opaque because its clear margin was cut off, so that flag speaks for the
    // whole area only if kept fills it. A picture that failed has no width and ends here too.
    if (raster.kept.w != width || raster.kept.h != height)
        return {};
    if (raster.opaque)
        return wholeCanvas;
    // Where the picture's edges end inside a pixel, those pixels let a little through. Stretched, every pixel would
    // be a blend of its neighbours.
    if (SDL_RectEmpty(&raster.solid) == SDL_TRUE || to.w != width || to.h != height)
        return {};
    const Vec2 corner =
        PixelToCanvas({static_cast<float>(to.x + raster.solid.x), static_cast<float>(to.y + raster.solid.y)});
    return Rect{corner.x, corner.y, static_cast<float>(raster.solid.w) / pixelsPerUnit_,
                static_cast<float>(raster.solid.h) / pixelsPerUnit_}
        .Intersection(wholeCanvas);
}

void ScreenPainter::FitCanvas() {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(&renderer_, &width, &height);
    // An output of no size counts as one pixel, since the scale must not be zero: PixelToCanvas
    // divides by it.
    const Vec2 output{static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
    const float scale = std::min(output.x / canvasSize.x, output.y / canvasSize.y);
    if (std::exchange(pixelsPerUnit_, scale) != scale)
        ForgetRasters();
    const Vec2 bars = (output - canvasSize * scale) * 0.5F;
    origin_ = {std::floor(bars.x), std::floor(bars.y)};
}

// A picture that does not decode keeps an empty raster, so that it is tried and logged once, not every frame.
ScreenPainter::Raster& ScreenPainter::PictureRaster(const Key& key, float rasterScale, bool keepPixels) {
    // Adding to a map moves no entry, so DrawPicture can hold this reference while FadedRaster
    // adds another. keepPixels has an effect only when the raster is new.
    const auto [entry, added] = rasters_.try_emplace(key);
    Raster& raster = entry->second;
    if (!added)
        return raster;
    Owned<SDL_Surface> pixels = VisiblePixels(key, rasterScale, raster.kept);
    if (!pixels)
        return raster;
    raster.opaque = IsOpaque(*pixels);
    if (!raster.opaque)
        raster.solid = SolidInside(*pixels);
    Upload(raster, *pixels, raster.kept);
    if (keepPixels)
        Keep(raster, std::move(pixels));
    return raster;
}

ScreenPainter::Raster& ScreenPainter::FadedRaster(Raster& whole, const Key& key, float rasterScale) {
    const auto [entry, added] = rasters_.try_emplace(key);
    Raster& faded = entry->second;
    if (!added || !whole.texture)
        return faded;
    // A picture that was opaque when it was first drawn is rasterised once more, and its pixels are kept from then on.
    if (!whole.pixels) {
        SDL_Rect kept;
        Keep(whole, VisiblePixels({std::get<0>(key), std::get<1>(key), std::get<2>(key), SDL_ALPHA_OPAQUE}, rasterScale,
                                  kept));
    }
    if (!whole.pixels)
        return faded;
    const Owned<SDL_Surface> pixels = Own(SDL_DuplicateSurface(whole.pixels.get()), "a copy of a picture");
    FadePixels(*pixels, std::get<3>(key));
    // The faded raster's opaque flag stays false, so Copy blends it even though its tint has an
    // alpha of 1.
    Upload(faded, *pixels, whole.kept);
    return faded;
}

Owned<SDL_Surface> ScreenPainter::VisiblePixels(const Key& key, float rasterScale, SDL_Rect& kept) {
    const auto [picture, width, height, alpha] = key;
    Owned<SDL_Surface> surface = Rasterise(*picture, width, height, rasterScale);
    if (!surface)
        return nullptr;
    kept = VisiblePart(*surface);
    if (SDL_RectEmpty(&kept) == SDL_TRUE)
        return nullptr;
    if (kept.w == surface->w && kept.h == surface->h)
        return surface;
    Owned<SDL_Surface> part = Own(SDL_CreateRGBSurfaceWithFormat(0, kept.w, kept.h, 32, surface->format->format),
                                  "a part of " + picture->path);
    // Blending would mix translucent pixels with the clear ones of the new surface; the copy has
    // to be exact.
    SDL_SetSurfaceBlendMode(surface.get(), SDL_BLENDMODE_NONE);
    SDL_Rect from = kept;
    SDL_BlitSurface(surface.get(), &from, part.get(), nullptr);
    return part;
}

void ScreenPainter::Keep(Raster& raster, Owned<SDL_Surface> pixels) {
    if (pixels)
        cachedPixels_ += std::int64_t{pixels->w} * pixels->h;
    raster.pixels = std::move(pixels);
}

void ScreenPainter::Upload(Raster& raster, SDL_Surface& surface, const SDL_Rect& kept) {
    // The size of kept must be that of the surface, because Evict subtracts kept's pixels for what
    // is added here. A second upload to the same raster would be counted twice.
    raster.texture = Own(SDL_CreateTextureFromSurface(&renderer_, &surface), "a texture");
    raster.kept = kept;
    SDL_SetTextureScaleMode(raster.texture.get(), SDL_ScaleModeLinear);
    cachedPixels_ += std::int64_t{surface.w} * surface.h;
}

void ScreenPainter::Copy(Raster& raster, const SDL_Rect& from, const SDL_Rect& to, Color tint) {
    raster.lastDrawn = drawing_;
    SDL_Texture* texture = raster.texture.get();
    if (texture == nullptr || to.w <= 0 || to.h <= 0 || from.w <= 0)
        return;
    SDL_SetTextureBlendMode(texture, raster.opaque && tint.a >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(texture, Color::ToByte(tint.r), Color::ToByte(tint.g), Color::ToByte(tint.b));
    SDL_SetTextureAlphaMod(texture, Color::ToByte(tint.a));
    SDL_RenderCopy(&renderer_, texture, &from, &to);
}

ScreenPainter::Size ScreenPainter::RasterSize(const Rect& area, float zoom) const {
    // The area is already zoomed. A width of 110 at zoom 1.1 and 2 pixels per unit gives a raster
    // 200 across, stretched to 220 when drawn; at zoom 1 the same picture uses the same 200.
    const float scale = pixelsPerUnit_ * RasterZoom(zoom);
    return {std::max(1, Nearest(area.width / zoom * scale)), std::max(1, Nearest(area.height / zoom * scale)), scale};
}

// The size is rounded by itself, so that something that moves keeps its raster and stays sharp.
SDL_Rect ScreenPainter::ToPixels(const Rect& area) const {
    const Vec2 corner = CanvasToPixel({area.x, area.y});
    return {Nearest(corner.x), Nearest(corner.y), Nearest(area.width * pixelsPerUnit_),
            Nearest(area.height * pixelsPerUnit_)};
}

void ScreenPainter::Evict() {
    // For a canvas of 1000 by 500 at 2 pixels per unit this is 12,000,000 pixels.
    const std::int64_t budget =
        TruncateToInt64(cachedScreens * canvasSize.x * canvasSize.y * pixelsPerUnit_ * pixelsPerUnit_);
    if (cachedPixels_ <= budget)
        return;
    std::vector<decltype(rasters_)::iterator> unused;
    for (auto entry = rasters_.begin(); entry != rasters_.end(); ++entry)
        if (entry->second.lastDrawn != drawing_)
            unused.push_back(entry);
    std::ranges::sort(unused, {}, [](const auto& entry) { return entry->second.lastDrawn; });
    // Going down to three quarters leaves room for new rasters, so that a full cache is not
    // trimmed every frame. What this frame drew is spared even if that alone exceeds the budget.
    // Erasing from a map leaves the other iterators valid.
    for (auto entry = unused.begin(); entry != unused.end() && cachedPixels_ > budget * 3 / 4; ++entry) {
        const Raster& raster = (*entry)->second;
        cachedPixels_ -= std::int64_t{raster.kept.w} * raster.kept.h;
        if (raster.pixels)
            cachedPixels_ -= std::int64_t{raster.pixels->w} * raster.pixels->h;
        rasters_.erase(*entry);
    }
}

} // namespace ink
