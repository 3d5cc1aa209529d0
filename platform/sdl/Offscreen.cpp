/*
 * Draws a runtime into a surface in memory, from which single pixels can be read or the whole
 * picture saved as a PNG. Draw fills the surface, and the other two read what it last left there.
 */
#include "platform/sdl/Offscreen.h"

#include <png.h>

#include "platform/sdl/ScreenPainter.h"

namespace ink {

// The order of the members matters: the renderer draws into the surface and the painter uses the
// renderer, so each is built after what it needs and destroyed before it.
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
    // A pixel takes four bytes, so rows follow each other without padding: at width 100, x 5 and y
    // 2 give index 205. Both must lie within the surface.
    SDL_GetRGB(static_cast<const Uint32*>(surface.pixels)[y * surface.w + x], surface.format, &color.r, &color.g,
               &color.b);
    return Color::FromBytes(color.r, color.g, color.b);
}

// Compressed for speed, not size: the tests and the tools take many screenshots, and the default compression took
// longer than drawing the screen.
void Offscreen::SavePng(const Path& file) const {
    // Three bytes a pixel, as PNG_FORMAT_RGB expects. Rows may be padded here, so the pitch is
    // passed on.
    const Owned<SDL_Surface> bytes(
        Own(SDL_ConvertSurfaceFormat(parts_->surface.get(), SDL_PIXELFORMAT_RGB24, 0), "a copy of the screen"));
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(bytes->w);
    image.height = static_cast<png_uint_32>(bytes->h);
    image.format = PNG_FORMAT_RGB;
    image.flags = PNG_IMAGE_FLAG_FAST;
    const bool written = png_image_write_to_file(&image, file.c_str(), 0, bytes->pixels, bytes->pitch, nullptr) != 0;
    const std::string message = image.message;
    png_image_free(&image);
    // Thrown only after the image is freed, so a failed write releases it too.
    if (!written)
        throw FileError("cannot write " + file.string() + ": " + message);
}

} // namespace ink
