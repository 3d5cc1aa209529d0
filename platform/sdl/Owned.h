#pragma once

#include <memory>
#include <string>
#include <utility>

#include <SDL.h>

#include "platform/base/Errors.h"

namespace ink {

struct SdlDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};

template <class T> using Owned = std::unique_ptr<T, SdlDeleter>;

/// Takes over what SDL has created; if it could not, the program cannot go on.
template <class T> Owned<T> Own(T* created, const std::string& what) {
    if (created == nullptr)
        throw FatalError("cannot create " + what + ": " + SDL_GetError());
    return Owned<T>(created);
}

} // namespace ink
