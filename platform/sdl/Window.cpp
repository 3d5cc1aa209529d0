#include <chrono>
#include <optional>
#include <thread>

#include <SDL_opengl.h>

#include "platform/base/Numbers.h"
#include "platform/device/Log.h"
#include "platform/scene/Runtime.h"
#include "platform/sdl/Desktop.h"
#include "platform/sdl/RendererChoice.h"
#include "platform/sdl/ScreenPainter.h"
#include "platform/ui/InputField.h"

namespace ink {
namespace {

using Stopwatch = std::chrono::steady_clock;
using Kind = InputEvent::Kind;

constexpr std::chrono::nanoseconds second = std::chrono::seconds(1);
constexpr auto frameLength = second / framesPerSecond;
/// After a longer stall the game carries on from where it was instead of racing to catch up.
constexpr int mostFramesAtOnce = 6;

void OpenVideo() {
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw FatalError(std::string("cannot open a window: ") + SDL_GetError());
    // Without a display, SDL falls back on a driver whose windows nobody can see.
    if (SDL_GetCurrentVideoDriver() == std::string_view("offscreen") && SDL_GetHint(SDL_HINT_VIDEODRIVER) == nullptr)
        throw FatalError("cannot open a window: there is no display");
}

/// Hidden until its renderer has been settled, since settling it may take a window of another kind. Nothing, with SDL's
/// error, when SDL cannot make one.
SDL_Window* OpenHiddenWindow(const std::string& title) {
    constexpr float shareOfDisplay = 0.9F;
    SDL_Rect display{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(0, &display);
    const Vec2 size = canvasSize * (shareOfDisplay * std::min(static_cast<float>(display.w) / canvasSize.x,
                                                              static_cast<float>(display.h) / canvasSize.y));
    return SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, RoundToInt(size.x),
                            RoundToInt(size.y), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
}

std::string_view NameOf(SDL_Renderer& renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(&renderer, &info) == 0 ? info.name : "";
}

/// What the OpenGL behind a renderer that SDL has just made calls itself, or nothing if the renderer is not an OpenGL
/// one. SDL's own information calls every OpenGL accelerated, even one that rasterises on the processor.
std::string GlRendererOf(SDL_Window& window, SDL_Renderer& renderer) {
    if (!NameOf(renderer).starts_with("opengl") || SDL_GL_GetCurrentWindow() != &window ||
        SDL_GL_GetCurrentContext() == nullptr)
        return "";
    using GetString = const GLubyte*(APIENTRY*)(GLenum);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const GLubyte* name = getString != nullptr ? getString(GL_RENDERER) : nullptr;
    return name != nullptr ? reinterpret_cast<const char*>(name) : "";
}

/// Whether a hint has been given, in the environment or by the program. SDL reads an empty one as none.
bool IsSet(const char* hint) {
    const char* value = SDL_GetHint(hint);
    return value != nullptr && *value != '\0';
}

/// The window with the renderer it is drawn with.
struct Screen {
    Owned<SDL_Window> window;
    Owned<SDL_Renderer> renderer;
};

/// SDL's software renderer in a window of its own, drawing straight into it. The framebuffer's acceleration is decided
/// once for all of SDL's windows, when the first window surface is made, so it is turned off before the renderer makes
/// one. Nothing, with SDL's error, where SDL cannot draw so, as where its video driver has no framebuffer of its own;
/// the hint is then taken back.
std::optional<Screen> OpenSoftwareScreen(const std::string& title) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    Owned<SDL_Window> window(OpenHiddenWindow(title));
    Owned<SDL_Renderer> renderer(window ? SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE) : nullptr);
    if (renderer)
        return Screen{std::move(window), std::move(renderer)};
    const std::string error = SDL_GetError();
    window.reset();
    SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
    SDL_SetError("%s", error.c_str());
    return std::nullopt;
}

/// SDL's choice of renderer, unless that is an OpenGL rasterising on the processor and the player has not chosen. The
/// software renderer is given a window of its own, one that OpenGL never took, and SDL's choice is kept where it cannot
/// be made.
Screen OpenScreen(const std::string& title) {
    Screen screen{Own(OpenHiddenWindow(title), "a window"), nullptr};
    screen.renderer = Own(SDL_CreateRenderer(screen.window.get(), -1, 0), "a renderer");
    const RendererRequest asked{.driver = IsSet(SDL_HINT_RENDER_DRIVER),
                                .framebufferAcceleration = IsSet(SDL_HINT_FRAMEBUFFER_ACCELERATION)};
    RendererChoice choice = ChooseRenderer(asked, GlRendererOf(*screen.window, *screen.renderer));
    if (choice.software) {
        if (std::optional<Screen> software = OpenSoftwareScreen(title)) {
            // A renderer goes before its window.
            screen.renderer = std::move(software->renderer);
            screen.window = std::move(software->window);
        } else {
            choice = {false, fmt::format("{}, but SDL's software renderer cannot draw here: {}", choice.reason,
                                         SDL_GetError())};
        }
    }
    Log::Info("drawing with the renderer {}{}: {}", NameOf(*screen.renderer),
              choice.software ? ", the framebuffer unaccelerated" : "", choice.reason);
    SDL_ShowWindow(screen.window.get());
    return screen;
}

std::string TakeText(char* text) {
    std::string copy = text != nullptr ? text : "";
    SDL_free(text);
    return copy;
}

/// The window with its event loop. It draws only when the scene has changed, and sleeps between frames.
class Window {
public:
    Window(Runtime& runtime, Font& font, Screen screen)
        : runtime_(runtime), device_(runtime.GetDevice()), window_(std::move(screen.window)),
          renderer_(std::move(screen.renderer)), painter_(*renderer_, font) {
        SDL_SetWindowMinimumSize(window_.get(), RoundToInt(canvasSize.x / 3), RoundToInt(canvasSize.y / 3));
        SDL_GetRendererOutputSize(renderer_.get(), nullptr, &device_.screenHeightInPixels);
        SDL_StopTextInput();
    }

    void Run(std::optional<int> framesLeft) {
        Stopwatch::time_point nextFrame = Stopwatch::now();
        while (!device_.wantsToQuit && framesLeft != 0) {
            for (SDL_Event event; SDL_PollEvent(&event) != 0;)
                Translate(event);
            nextFrame = std::max(nextFrame, Stopwatch::now() - mostFramesAtOnce * frameLength);
            for (const auto now = Stopwatch::now(); nextFrame <= now && framesLeft != 0; nextFrame += frameLength) {
                runtime_.Step();
                if (framesLeft)
                    --*framesLeft;
            }
            FollowFocus();
            FollowScreenSleep();
            DrawIfChanged();
            std::this_thread::sleep_until(nextFrame);
        }
    }

private:
    void Translate(const SDL_Event& event) {
        Input& input = runtime_.GetInput();
        switch (event.type) {
        case SDL_QUIT:
            device_.wantsToQuit = true;
            break;
        case SDL_RENDER_DEVICE_RESET:
            painter_.ForgetRasters();
            [[fallthrough]];
        case SDL_WINDOWEVENT:
            drawnRevision_ = 0;
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT)
                input.Post({event.button.state == SDL_PRESSED ? Kind::Press : Kind::Release,
                            ToCanvas(event.button.x, event.button.y)});
            break;
        case SDL_MOUSEMOTION:
            input.Post({Kind::Move, ToCanvas(event.motion.x, event.motion.y)});
            break;
        case SDL_MOUSEWHEEL:
            input.Post({.kind = Kind::Wheel, .wheel = event.wheel.preciseY});
            break;
        case SDL_TEXTINPUT:
            input.Post({.kind = Kind::Text, .text = event.text.text});
            break;
        case SDL_TEXTEDITING:
            input.Post({.kind = Kind::Composition, .text = event.edit.text});
            break;
        case SDL_TEXTEDITING_EXT:
            input.Post({.kind = Kind::Composition, .text = TakeText(event.editExt.text)});
            break;
        case SDL_KEYUP:
            input.Post({.kind = Kind::KeyUp, .text = SDL_GetKeyName(event.key.keysym.sym)});
            break;
        case SDL_KEYDOWN:
            TranslateKey(event.key);
            break;
        default:
            break;
        }
    }

    void TranslateKey(const SDL_KeyboardEvent& key) {
        Input& input = runtime_.GetInput();
        const SDL_Keycode code = key.keysym.sym;
        if ((code == SDLK_ESCAPE || code == SDLK_AC_BACK) && key.repeat == 0)
            input.Post({Kind::Back});
        else if (code == SDLK_BACKSPACE)
            input.Post({Kind::Backspace});
        else if (code == SDLK_RETURN)
            input.Post({Kind::Enter});
        else if (code == SDLK_v && (key.keysym.mod & (KMOD_CTRL | KMOD_GUI)) != 0)
            input.Post({.kind = Kind::Text, .text = TakeText(SDL_GetClipboardText())});
    }

    /// On a dense display the window's coordinates are coarser than its pixels.
    float Density() const {
        int coordinates = 1;
        int pixels = 1;
        SDL_GetWindowSize(window_.get(), &coordinates, nullptr);
        SDL_GetRendererOutputSize(renderer_.get(), &pixels, nullptr);
        return static_cast<float>(pixels) / static_cast<float>(coordinates);
    }

    Vec2 ToCanvas(int x, int y) const {
        return painter_.PixelToCanvas(Vec2{static_cast<float>(x), static_cast<float>(y)} * Density());
    }

    /// Switches the input method on while a field has the focus, and tells it where to put its list of candidates.
    void FollowFocus() {
        const Handle<InputField> focus = runtime_.GetInput().Focus();
        if (static_cast<bool>(focus) == (SDL_IsTextInputActive() == SDL_TRUE))
            return;
        if (!focus) {
            SDL_StopTextInput();
            return;
        }
        const Rect field = focus->GetNode().CanvasRect();
        const Vec2 corner = painter_.CanvasToPixel({field.x, field.Bottom()}) * (1 / Density());
        const SDL_Rect below{RoundToInt(corner.x), RoundToInt(corner.y), 1, 1};
        SDL_StartTextInput();
        SDL_SetTextInputRect(&below);
    }

    void FollowScreenSleep() const {
        if (device_.keepsScreenAwake)
            SDL_DisableScreenSaver();
        else
            SDL_EnableScreenSaver();
    }

    void DrawIfChanged() {
        const auto now = Stopwatch::now();
        const auto interval = second / std::max(1, device_.targetFrameRate) - frameLength / 2;
        if (drawnRevision_ == runtime_.GetTree().Revision() || now < drawnAt_ + interval)
            return;
        painter_.Draw(runtime_);
        SDL_RenderPresent(renderer_.get());
        drawnRevision_ = runtime_.GetTree().Revision();
        drawnAt_ = now;
    }

    Runtime& runtime_;
    Device& device_;
    Owned<SDL_Window> window_;
    Owned<SDL_Renderer> renderer_;
    ScreenPainter painter_;
    std::uint64_t drawnRevision_ = 0;
    Stopwatch::time_point drawnAt_;
};

} // namespace

void RunInWindow(Runtime& runtime, Font& font, const std::string& title, std::optional<int> frameLimit) {
    OpenVideo();
    Window(runtime, font, OpenScreen(title)).Run(frameLimit);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

} // namespace ink
