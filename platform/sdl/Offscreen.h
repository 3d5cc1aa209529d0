#pragma once

#include <memory>

#include "platform/base/Color.h"
#include "platform/device/Files.h"

namespace ink {

class Font;
class Runtime;

/// A screen in memory, drawn by the software renderer. It must not outlive the runtime that it draws.
class Offscreen {
public:
    Offscreen(Font& font, int width, int height);
    ~Offscreen();

    void Draw(Runtime& runtime);
    Color Pixel(int x, int y) const;
    /// Throws a FileError when the file cannot be written.
    void SavePng(const Path& file) const;

private:
    struct Parts;

    std::unique_ptr<Parts> parts_;
};

} // namespace ink
