/*
 * Turns SVG pictures into ARGB pixels of a requested size and examines their alpha. Rasterise
 * picks a scale, has RasteriseAt read and decode the file and, if the size is not yet right,
 * stretches the result whole or as a nine-slice laid out by Cut. Alphas builds on Rasterise;
 * IsOpaque takes a surface that already exists. Both expect alpha in a pixel's top byte, which is
 * why RasteriseAt converts what it decodes.
 */
#include "platform/sdl/Rasterise.h"

#include <algorithm>

#include <array>
#include <cmath>

#include <SDL_image.h>

#include "platform/base/Numbers.h"
#include "platform/device/Files.h"
#include "platform/device/Log.h"
#include "platform/sdl/Alphas.h"

namespace ink {
namespace {

using Cuts = std::array<int, 4>;

/// Nothing, and a logged error, when the file has gone, is no regular file or does not decode.
Owned<SDL_Surface> RasteriseAt(const Picture& picture, float scale) {
    const std::string what = "the picture " + picture.file.string();
    std::string bytes;
    try {
        bytes = InstalledFiles().Read(picture.file);
    } catch (const FileError& failure) {
        Log::Error("cannot draw {}: {}", what, failure.what());
        return nullptr;
    }
    SDL_RWops* file = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // A height of 0 lets SDL_image derive it from the width, which keeps the picture's
    // proportions.
    const Owned<SDL_Surface> surface(
        file != nullptr ? IMG_LoadSizedSVG_RW(file, std::max(1, RoundToInt(picture.size.x * scale)), 0) : nullptr);
    if (file != nullptr)
        SDL_RWclose(file);
    if (!surface) {
        Log::Error("cannot draw {}: {}", what, SDL_GetError());
        return nullptr;
    }
    return Own(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0), what);
}

/// Where a length is cut into the two ends, which keep their size, and the middle, which stretches.
Cuts Cut(int length, float start, float end) {
    // The first end gets at most half the length, and the middle cannot turn negative. Length 100
    // with ends 20.7 and 30.2 gives {0, 20, 70, 100}; length 10 with two ends of 20 gives {0, 5,
    // 5, 10}, without a middle.
    const int first = std::min(TruncateToInt(start), length / 2);
    return {0, first, std::max(first, length - TruncateToInt(end)), length};
}

} // namespace

Owned<SDL_Surface> Rasterise(const Picture& picture, int width, int height, float pixelsPerUnit) {
    const Margins margins = picture.slice.value_or(Margins());
    const Vec2 target{static_cast<float>(width), static_cast<float>(height)};
    // A nine-slice's margins must fit: 20 and 20 in 30 pixels cap the scale at 0.75. Other
    // pictures take the larger ratio, so that the stretch below only shrinks: 100 by 50 for 200 by
    // 200 is rasterised as 400 by 200.
    const float scale = picture.slice ? std::min({pixelsPerUnit, target.x / (margins.left + margins.right),
                                                  target.y / (margins.top + margins.bottom)})
                                      : std::max(target.x / picture.size.x, target.y / picture.size.y);
    Owned<SDL_Surface> source = RasteriseAt(picture, scale);
    if (!source || (source->w == width && source->h == height))
        return source;

    Owned<SDL_Surface> result =
        Own(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888), picture.path);
    if (!picture.slice) {
        SDL_SoftStretchLinear(source.get(), nullptr, result.get(), nullptr);
        return result;
    }
    const Cuts fromX = Cut(source->w, margins.left * scale, margins.right * scale);
    const Cuts fromY = Cut(source->h, margins.top * scale, margins.bottom * scale);
    const Cuts toX = Cut(width, margins.left * scale, margins.right * scale);
    const Cuts toY = Cut(height, margins.top * scale, margins.bottom * scale);
    for (std::size_t y = 0; y < 3; ++y) {
        for (std::size_t x = 0; x < 3; ++x) {
            const SDL_Rect from{fromX[x], fromY[y], fromX[x + 1] - fromX[x], fromY[y + 1] - fromY[y]};
            const SDL_Rect to{toX[x], toY[y], toX[x + 1] - toX[x], toY[y + 1] - toY[y]};
            if (SDL_RectEmpty(&from) == SDL_FALSE && SDL_RectEmpty(&to) == SDL_FALSE)
                SDL_SoftStretch(source.get(), &from, result.get(), &to);
        }
    }
    return result;
}

bool IsOpaque(const SDL_Surface& surface) {
    // The comparison ignores colour: 0xFD000000 passes and 0xFCFFFFFF does not. The pixels are
    // read as one run, so there must be no padding between rows.
    constexpr Uint32 nearlyOpaque = 0xFD000000;
    const auto* pixels = static_cast<const Uint32*>(surface.pixels);
    return std::all_of(pixels, pixels + std::ptrdiff_t{surface.w} * surface.h,
                       [](Uint32 pixel) { return pixel >= nearlyOpaque; });
}

std::vector<std::uint8_t> Alphas(const Picture& picture, int width, int height) {
    // The result holds one byte a pixel, row after row, with (x, y) at y * width + x.
    const Owned<SDL_Surface> surface = Rasterise(picture, width, height, 1);
    std::vector<std::uint8_t> alphas;
    if (!surface || surface->format->format != SDL_PIXELFORMAT_ARGB8888)
        return alphas;
    alphas.reserve(static_cast<std::size_t>(surface->w) * static_cast<std::size_t>(surface->h));
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) +
                                                          std::ptrdiff_t{y} * surface->pitch);
        for (int x = 0; x < surface->w; ++x)
            alphas.push_back(static_cast<std::uint8_t>(row[x] >> 24U));
    }
    return alphas;
}

} // namespace ink
