#pragma once

#include <string_view>

#include "platform/scene/Assets.h"
#include "platform/scene/Statics.h"

namespace ink {

/// Loads pictures by resource path, each once. Templates need no loading: they are named by their paths.
class ResourceManager {
public:
    static ResourceManager& Instance() { return Singleton<ResourceManager>(); }

    /// Null when there is none.
    const Picture* GetObj(std::string_view path) const { return TheAssets().FindPicture(path); }
};

} // namespace ink
