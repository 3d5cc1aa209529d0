#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
/// "icons/coin" is the picture pictures/icons/coin.svg.
class Assets {
public:
    /// A file under `overlay`, if one is given, is used in place of the file of that name under `root`.
    explicit Assets(std::filesystem::path root, std::filesystem::path overlay = {});

    const std::filesystem::path& Root() const { return root_; }
    std::filesystem::path Locate(std::string_view file) const;
    bool Has(std::string_view file) const;
    /// A missing file is fatal.
    std::string Read(std::string_view file) const;

    /// Nothing when there is no such picture, or when it is not a picture that can be read: that is logged once, and
    /// the game goes on without it.
    const Picture* FindPicture(std::string_view path);
    /// Whether the file is there, without reading it. The answers are kept: the installation does not change while
    /// the game runs.
    bool HasPicture(std::string_view path) { return IsThere(pictureFiles_, path, PictureFile); }
    bool HasTemplate(std::string_view path) { return IsThere(templates_, path, TemplateFile); }
    /// The resources in `folder` and below, as paths without the folder and `ending`, from the root and the overlay.
    std::vector<std::string> ResourcesIn(std::string_view folder, std::string_view ending) const;

    static std::string PictureFile(std::string_view path) { return "pictures/" + std::string(path) + ".svg"; }

    static std::string TemplateFile(std::string_view path) { return "templates/" + std::string(path) + ".xml"; }
    static std::string TextFile(std::string_view name) { return "texts/" + std::string(name) + ".json"; }
    static std::string SoundFile(std::string_view name) { return "sounds/" + std::string(name) + ".wav"; }

private:
    std::optional<Picture> ReadPicture(std::string_view path) const;
    bool IsThere(StringMap<bool>& known, std::string_view path, std::string (*file)(std::string_view)) const;

    std::filesystem::path root_;
    std::filesystem::path overlay_;
    StringMap<std::optional<Picture>> pictures_;
    StringMap<bool> templates_;
    StringMap<bool> pictureFiles_;
};

Assets& TheAssets();

} // namespace ink
