#include "platform/sdl/Offscreen.h"

#include <SDL_image.h>

#include "platform/sdl/ScreenPainter.h"

namespace ink {

struct Offscreen::Parts {
    Parts(Font& font, int width, int height)
        : surface(Own(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888), "a surface")),
          renderer(Own(SDL_CreateSoftwareRenderer(surface.get()), "a software renderer")), painter(*renderer, font) {}

    Owned<SDL_Surface> surface;
    Owned<SDL_Renderer> renderer;
    ScreenPainter painter;
};

Offscreen::Offscreen(Font& font, int width, int height) : parts_(std::make_unique<Parts>(font, width, height)) {}

Offscreen::~Offscreen() = default;

void Offscreen::Draw(Runtime& runtime) { parts_->painter.Draw(runtime); }

Color Offscreen::Pixel(int x, int y) const {
    const SDL_Surface& surface = *parts_->surface;
    SDL_Color color{};
    SDL_GetRGB(static_cast<const Uint32*>(surface.pixels)[y * surface.w + x], surface.format, &color.r, &color.g,
               &color.b);
    return Color::FromBytes(color.r, color.g, color.b);
}

void Offscreen::SavePng(const Path& file) const {
    if (IMG_SavePNG(parts_->surface.get(), file.c_str()) != 0)
        throw FileError("cannot write " + file.string() + ": " + IMG_GetError());
}

} // namespace ink
