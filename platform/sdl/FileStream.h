#pragma once

#include <SDL_rwops.h>

#include "platform/device/Files.h"

namespace ink {

/// A stream that reads the file as it is needed, for the SDL libraries. Each stream has a position of its own, so that
/// several can read one file; the file must outlive them. Nothing when the file's size cannot be known. `name` is for
/// the log.
SDL_RWops* OpenStream(const FileDescriptor& file, const Path& name);

} // namespace ink
