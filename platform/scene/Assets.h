#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/Geometry.h"
#include "platform/base/Strings.h"

namespace ink {

/// A vector picture. One whose root element has data-slice="left top right bottom" stretches as a nine-slice.
struct Picture {
    std::string path;
    std::filesystem::path file;
    Vec2 size;
    std::optional<Margins> slice;
};

/// The read-only folder that ships with the game. Resources are named by paths without their folder and ending:
/// "ICON/item/money" is the picture pictures/ICON/item/money.svg.
class Assets {
public:
    /// A file under `overlay`, if one is given, is used in place of the file of that name under `root`.
    explicit Assets(std::filesystem::path root, std::filesystem::path overlay = {});

    const std::filesystem::path& Root() const { return root_; }
    std::filesystem::path Locate(std::string_view file) const;
    bool Has(std::string_view file) const;
    /// A missing file is fatal.
    std::string Read(std::string_view file) const;

    /// Nothing when there is no such picture; a malformed one is fatal.
    const Picture* FindPicture(std::string_view path);
    bool HasTemplate(std::string_view path);

    static std::string TemplateFile(std::string_view path) { return "templates/" + std::string(path) + ".xml"; }
    static std::string TextFile(std::string_view name) { return "texts/" + std::string(name) + ".json"; }
    static std::string SoundFile(std::string_view name) { return "sounds/" + std::string(name) + ".wav"; }

private:
    std::optional<Picture> ReadPicture(std::string_view path) const;

    std::filesystem::path root_;
    std::filesystem::path overlay_;
    StringMap<std::optional<Picture>> pictures_;
    StringMap<bool> templates_;
};

Assets& TheAssets();

} // namespace ink
