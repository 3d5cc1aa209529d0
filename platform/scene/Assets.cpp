#include "platform/scene/Assets.h"

#include <sstream>

#include <pugixml.hpp>

#include "platform/scene/Runtime.h"

namespace ink {

Assets::Assets(std::filesystem::path root, std::filesystem::path overlay)
    : root_(std::move(root)), overlay_(std::move(overlay)) {
    std::error_code ignored;
    if (!std::filesystem::is_directory(root_, ignored))
        throw FatalError("the asset folder is missing: " + root_.string());
}

std::filesystem::path Assets::Locate(std::string_view file) const {
    std::error_code ignored;
    return !overlay_.empty() && std::filesystem::exists(overlay_ / file, ignored) ? overlay_ / file : root_ / file;
}

bool Assets::Has(std::string_view file) const {
    std::error_code ignored;
    return std::filesystem::is_regular_file(Locate(file), ignored);
}

std::string Assets::Read(std::string_view file) const {
    try {
        return DiskFiles().Read(Locate(file));
    } catch (const FileError& failure) {
        throw FatalError(failure.what());
    }
}

const Picture* Assets::FindPicture(std::string_view path) {
    auto known = pictures_.find(path);
    if (known == pictures_.end())
        known = pictures_.emplace(path, ReadPicture(path)).first;
    return known->second ? &*known->second : nullptr;
}

bool Assets::HasTemplate(std::string_view path) {
    auto known = templates_.find(path);
    if (known == templates_.end())
        known = templates_.emplace(path, Has(TemplateFile(path))).first;
    return known->second;
}

std::optional<Picture> Assets::ReadPicture(std::string_view path) const {
    const std::string file = "pictures/" + std::string(path) + ".svg";
    if (!Has(file))
        return std::nullopt;
    pugi::xml_document document;
    const bool parsed = document.load_string(Read(file).c_str());
    const pugi::xml_node svg = document.child("svg");
    Picture picture{std::string(path),
                    Locate(file),
                    {svg.attribute("width").as_float(), svg.attribute("height").as_float()},
                    std::nullopt};
    if (!parsed || picture.size.x <= 0 || picture.size.y <= 0)
        throw FatalError(picture.file.string() + ": not an SVG picture with a width and a height");
    if (const pugi::xml_attribute slice = svg.attribute("data-slice")) {
        Margins& margins = picture.slice.emplace();
        std::istringstream(slice.value()) >> margins.left >> margins.top >> margins.right >> margins.bottom;
    }
    return picture;
}

Assets& TheAssets() { return Runtime::Current().GetAssets(); }

} // namespace ink
