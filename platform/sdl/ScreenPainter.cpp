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
    constexpr float tolerance = 0.8F;
    return std::max(0.5F, std::exp2(std::ceil(std::log2(zoom * tolerance))));
}

int Nearest(float pixels) { return TruncateToInt(std::floor(pixels + 0.5F)); }

} // namespace

void ScreenPainter::Draw(Runtime& runtime) {
    ++drawing_;
    FitCanvas();
    SDL_RenderSetClipRect(&renderer_, nullptr);
    SDL_SetRenderDrawColor(&renderer_, 0x2B, 0x1C, 0x1C, 255);
    SDL_RenderClear(&renderer_);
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
    SDL_Rect to = ToPixels(area);
    if (area.Intersection(clip_).IsEmpty() || to.w <= 0 || to.h <= 0)
        return;
    const float rasterScale = pixelsPerUnit_ * RasterZoom(zoom);
    const int width = std::max(1, Nearest(area.width / zoom * rasterScale));
    const int height = std::max(1, Nearest(area.height / zoom * rasterScale));
    // A picture that does not decode keeps an empty raster, so that it is tried and logged once, not every frame.
    const auto [entry, added] = rasters_.try_emplace({&picture, width, height});
    Raster& raster = entry->second;
    if (added) {
        if (const Owned<SDL_Surface> surface = Rasterise(picture, width, height, rasterScale)) {
            raster.opaque = IsOpaque(*surface);
            Upload(raster, *surface);
        }
    }
    const SDL_Rect from{0, 0, Nearest(static_cast<float>(width) * shown), height};
    to.w = Nearest(static_cast<float>(to.w) * shown);
    Copy(raster, from, to, tint);
}

void ScreenPainter::DrawGlyph(char32_t character, Vec2 position, float size, float zoom, Color color) {
    if (zoom <= 0 || Rect{position.x, position.y - size, size, 2 * size}.Intersection(clip_).IsEmpty())
        return;
    const float shrink = zoom / RasterZoom(zoom);
    const int pixelSize = std::max(1, Nearest(size / shrink * pixelsPerUnit_));
    const auto [entry, added] = rasters_.try_emplace({nullptr, static_cast<int>(character), pixelSize});
    Raster& raster = entry->second;
    if (added) {
        const Font::Raster glyph = font_.Rasterise(character, pixelSize);
        raster.offset = glyph.offset;
        if (const Owned<SDL_Surface> surface{glyph.surface})
            Upload(raster, *surface);
    }
    const Vec2 corner = CanvasToPixel(position) + raster.offset * shrink;
    Copy(raster, {0, 0, raster.width, raster.height},
         {Nearest(corner.x), Nearest(corner.y), Nearest(static_cast<float>(raster.width) * shrink),
          Nearest(static_cast<float>(raster.height) * shrink)},
         color);
}

void ScreenPainter::FitCanvas() {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(&renderer_, &width, &height);
    const Vec2 output{static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
    const float scale = std::min(output.x / canvasSize.x, output.y / canvasSize.y);
    if (std::exchange(pixelsPerUnit_, scale) != scale)
        ForgetRasters();
    const Vec2 bars = (output - canvasSize * scale) * 0.5F;
    origin_ = {std::floor(bars.x), std::floor(bars.y)};
}

void ScreenPainter::Upload(Raster& raster, SDL_Surface& surface) {
    raster.texture = Own(SDL_CreateTextureFromSurface(&renderer_, &surface), "a texture");
    raster.width = surface.w;
    raster.height = surface.h;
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

// The size is rounded by itself, so that something that moves keeps its raster and stays sharp.
SDL_Rect ScreenPainter::ToPixels(const Rect& area) const {
    const Vec2 corner = CanvasToPixel({area.x, area.y});
    return {Nearest(corner.x), Nearest(corner.y), Nearest(area.width * pixelsPerUnit_),
            Nearest(area.height * pixelsPerUnit_)};
}

void ScreenPainter::Evict() {
    const std::int64_t budget =
        TruncateToInt64(cachedScreens * canvasSize.x * canvasSize.y * pixelsPerUnit_ * pixelsPerUnit_);
    if (cachedPixels_ <= budget)
        return;
    std::vector<decltype(rasters_)::iterator> unused;
    for (auto entry = rasters_.begin(); entry != rasters_.end(); ++entry)
        if (entry->second.lastDrawn != drawing_)
            unused.push_back(entry);
    std::ranges::sort(unused, {}, [](const auto& entry) { return entry->second.lastDrawn; });
    for (auto entry = unused.begin(); entry != unused.end() && cachedPixels_ > budget * 3 / 4; ++entry) {
        cachedPixels_ -= std::int64_t{(*entry)->second.width} * (*entry)->second.height;
        rasters_.erase(*entry);
    }
}

} // namespace ink
