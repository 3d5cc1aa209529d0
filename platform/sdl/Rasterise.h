#pragma once

#include "platform/scene/Assets.h"
#include "platform/sdl/Owned.h"

namespace ink {

/// The picture at exactly this many pixels. A nine-slice keeps its corners at `pixelsPerUnit` if there is room.
/// Nothing when the picture cannot be decoded; the error is logged and the caller draws nothing.
Owned<SDL_Surface> Rasterise(const Picture& picture, int width, int height, float pixelsPerUnit);

bool IsOpaque(const SDL_Surface& surface);

} // namespace ink
