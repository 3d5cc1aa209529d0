#pragma once

#include <string>
#include <string_view>

namespace ink {

/// What the player asked of SDL's renderer, through its hints or the environment.
struct RendererRequest {
    /// SDL_RENDER_DRIVER names a renderer.
    bool driver = false;
    /// SDL_FRAMEBUFFER_ACCELERATION is set, to anything.
    bool framebufferAcceleration = false;
};

struct RendererChoice {
    /// Draw with SDL's software renderer into an unaccelerated framebuffer, in place of the renderer SDL picked.
    bool software = false;
    /// For the log: why.
    std::string reason;
};

/// Whether an OpenGL implementation, named by its GL_RENDERER string, rasterises on the processor.
bool RendersOnProcessor(std::string_view glRenderer);

/// An OpenGL that rasterises on the processor spends several times the processor time of SDL's software renderer
/// drawing straight into the window, so that renderer is used in its place, unless the player chose. `glRenderer` is
/// empty when SDL's renderer is not an OpenGL one.
RendererChoice ChooseRenderer(const RendererRequest& asked, std::string_view glRenderer);

} // namespace ink
