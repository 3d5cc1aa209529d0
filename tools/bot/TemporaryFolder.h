#pragma once

#include <cstdlib>
#include <string>

#include "platform/device/Files.h"

namespace ink {

/// A fresh folder that is removed again with all it holds, so that a tool never touches a player's own saves.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "inkyears-XXXXXX";
        if (mkdtemp(pattern.data()) == nullptr)
            throw FileError("cannot create " + pattern);
        path_ = pattern;
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    const Path& Root() const { return path_; }
    /// One level down, because the game also looks beside its data folder.
    Path DataFolder() const { return path_ / "data"; }

private:
    Path path_;
};

} // namespace ink
