#include <gmock/gmock.h>

#include "platform/sdl/RendererChoice.h"

namespace ink {
namespace {

using testing::HasSubstr;

struct Case {
    const char* glRenderer;
    /// What the log must say of why.
    const char* reason;
    bool software;
    RendererRequest asked{};
};

TEST(RendererChoiceTest, TakesSoftwareOnlyForAnOpenGlOnTheProcessorThatThePlayerDidNotOverrule) {
    const Case cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", "llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"Gallium 0.4 on softpipe", "softpipe", true},
        {"Software Rasterizer", "Software Rasterizer", true},
        {"zink Vulkan 1.3(llvmpipe (LLVM 15.0.6, 256 bits) (MESA_LLVMPIPE))", "zink", true},
        {"GDI Generic", "GDI Generic", true},
        // A graphics card's driver may name the compiler that it shares with llvmpipe.
        {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-18-amd64)", "AMD Radeon RX 6600", false},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", "Intel", false},
        {"NVIDIA GeForce RTX 3060/PCIe/SSE2", "NVIDIA", false},
        // SDL picked a renderer that is not OpenGL, its own software one among them.
        {"", "SDL picked it", false},
        {"llvmpipe (LLVM 15.0.6, 256 bits)", "SDL_RENDER_DRIVER", false, {.driver = true}},
        {"llvmpipe (LLVM 15.0.6, 256 bits)", "SDL_FRAMEBUFFER_ACCELERATION", false, {.framebufferAcceleration = true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.glRenderer);
        const RendererChoice choice = ChooseRenderer(c.asked, c.glRenderer);
        EXPECT_EQ(choice.software, c.software);
        EXPECT_THAT(choice.reason, HasSubstr(c.reason));
    }
}

} // namespace
} // namespace ink
