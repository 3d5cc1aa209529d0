/*
 * Decides whether SDL's software renderer should replace the one SDL picked, from the player's
 * hints and the name OpenGL gives itself. ChooseRenderer settles it, with a reason for the log,
 * and has RendersOnProcessor look for known rasterisers in that name.
 */
#include "platform/sdl/RendererChoice.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace ink {
namespace {

/// Mesa's rasterisers, older and current, and those of the other systems' own OpenGL, in lowercase.
constexpr std::array softwareRasterisers{"llvmpipe",    "softpipe",    "software rasterizer",    "swrast",
                                         "gdi generic", "swiftshader", "apple software renderer"};

std::string Lowercase(std::string_view text) {
    std::string lower(text);
    // std::tolower is undefined for a negative char, hence the unsigned parameter.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char letter) { return static_cast<char>(std::tolower(letter)); });
    return lower;
}

} // namespace

bool RendersOnProcessor(std::string_view glRenderer) {
    const std::string name = Lowercase(glRenderer);
    // A part of the name is enough: "LLVMPIPE (256 bits)" matches.
    return std::any_of(softwareRasterisers.begin(), softwareRasterisers.end(),
                       [&](std::string_view rasteriser) { return name.find(rasteriser) != std::string::npos; });
}

RendererChoice ChooseRenderer(const RendererRequest& asked, std::string_view glRenderer) {
    // The first test that applies gives the reason, so a player's hint wins over whatever OpenGL
    // is.
    if (asked.driver)
        return {false, "SDL_RENDER_DRIVER chooses it"};
    if (asked.framebufferAcceleration)
        return {false, "SDL_FRAMEBUFFER_ACCELERATION is set"};
    if (glRenderer.empty())
        return {false, "SDL picked it"};
    if (!RendersOnProcessor(glRenderer))
        return {false, "OpenGL is " + std::string(glRenderer)};
    return {true, "OpenGL is " + std::string(glRenderer) + ", which rasterises on the processor"};
}

} // namespace ink
