#pragma once

#include <cstdint>
#include <vector>

#include "platform/scene/Assets.h"

namespace ink {

/// How opaque each pixel is when the picture is drawn at exactly this many pixels, row after row from the top left, 0
/// for clear; nothing when the picture cannot be decoded.
std::vector<std::uint8_t> Alphas(const Picture& picture, int width, int height);

} // namespace ink
