/*
 * Finds and reads asset files in a root folder, where a file of the same name in an optional
 * overlay takes precedence. Locate makes that choice for the other lookups, while ResourcesIn
 * walks both folders itself. Pictures and presence checks are remembered after the first question,
 * so later changes on the disk go unnoticed. An unreadable file is fatal in Read, but a bad
 * picture is only logged and left out.
 */
#include "platform/scene/Assets.h"

#include <set>
#include <sstream>

#include <pugixml.hpp>

#include "platform/device/Log.h"
#include "platform/scene/Runtime.h"

namespace ink {

Assets::Assets(std::filesystem::path root, std::filesystem::path overlay)
    : root_(std::move(root)), overlay_(std::move(overlay)) {
    // With an error code the check returns false instead of throwing, so a root that cannot be
    // examined counts as missing too.
    std::error_code ignored;
    if (!std::filesystem::is_directory(root_, ignored))
        throw FatalError("the asset folder is missing: " + root_.string(), FatalError::Cause::Installation,
                         root_.string());
}

std::filesystem::path Assets::Locate(std::string_view file) const {
    std::error_code ignored;
    // When neither folder has the file, the path under the root is returned, so a result does not
    // prove that the file exists.
    return !overlay_.empty() && std::filesystem::exists(overlay_ / file, ignored) ? overlay_ / file : root_ / file;
}

bool Assets::Has(std::string_view file) const {
    std::error_code ignored;
    return std::filesystem::is_regular_file(Locate(file), ignored);
}

std::string Assets::Read(std::string_view file) const {
    try {
        return InstalledFiles().Read(Locate(file));
    } catch (const FileError& failure) {
        throw FatalError(failure.what(), FatalError::Cause::Installation, Locate(file).string(), failure.Code());
    }
}

const Picture* Assets::FindPicture(std::string_view path) {
    auto known = pictures_.find(path);
    // A failed read is stored as an empty optional, so a missing or bad picture costs one attempt
    // and at most one log line.
    if (known == pictures_.end())
        known = pictures_.emplace(path, ReadPicture(path)).first;
    return known->second ? &*known->second : nullptr;
}

// The caller supplies the memory and the function that turns a path into a file name, so each kind
// of asset can keep its own answers. A "no" is remembered as well.
bool Assets::IsThere(StringMap<bool>& known, std::string_view path, std::string (*file)(std::string_view)) const {
    auto answer = known.find(path);
    if (answer == known.end())
        answer = known.emplace(path, Has(file(path))).first;
    return answer->second;
}

std::vector<std::string> Assets::ResourcesIn(std::string_view folder, std::string_view ending) const {
    // The set lists a resource found in both folders once, and gives a sorted result whatever
    // order the disk returns.
    std::set<std::string> paths;
    for (const std::filesystem::path& top : {root_, overlay_}) {
        std::error_code failure;
        if (top.empty() || !std::filesystem::is_directory(top / folder, failure))
            continue;
        // An error while stepping ends the loop and is reported after it, so a partial list is not
        // returned.
        for (auto entry = std::filesystem::recursive_directory_iterator(top / folder, failure);
             !failure && entry != std::filesystem::recursive_directory_iterator(); entry.increment(failure)) {
            // Names are relative to the folder and lose the ending: with ".svg", "a/b.svg" becomes
            // "a/b".
            const std::string file = entry->path().lexically_relative(top / folder).generic_string();
            if (entry->is_regular_file(failure) && file.ends_with(ending))
                paths.insert(file.substr(0, file.size() - ending.size()));
        }
        if (failure)
            throw FatalError(
                fmt::format("the asset folder {} cannot be read: {}", (top / folder).string(), failure.message()));
    }
    return {paths.begin(), paths.end()};
}

std::optional<Picture> Assets::ReadPicture(std::string_view path) const {
    const std::string file = PictureFile(path);
    // Absence is an ordinary answer and is not logged, unlike the failures below.
    if (!Has(file))
        return std::nullopt;
    pugi::xml_document document;
    std::string text;
    try {
        text = InstalledFiles().Read(Locate(file));
    } catch (const FileError& failure) {
        Log::Error("{}", failure.what());
        return std::nullopt;
    }
    const bool parsed = document.load_string(text.c_str());
    const pugi::xml_node svg = document.child("svg");
    // Filled in before the parse result is checked: pugixml gives empty nodes and attributes for
    // what is absent, and these read as 0.
    Picture picture{std::string(path),
                    Locate(file),
                    {svg.attribute("width").as_float(), svg.attribute("height").as_float()},
                    std::nullopt};
    // Written as !(x > 0) so that a NaN is refused along with zero and negative sizes.
    if (!parsed || !(picture.size.x > 0) || !(picture.size.y > 0)) {
        Log::Error("{}: not an SVG picture with a width and a height; it is left out", picture.file.string());
        return std::nullopt;
    }
    if (const pugi::xml_attribute slice = svg.attribute("data-slice")) {
        Margins& margins = picture.slice.emplace();
        // Four numbers parted by spaces, in the order left, top, right, bottom: "4 8 4 6" gives a
        // bottom of 6. Without the attribute, slice stays empty.
        std::istringstream(slice.value()) >> margins.left >> margins.top >> margins.right >> margins.bottom;
    }
    return picture;
}

Assets& TheAssets() { return Runtime::Current().GetAssets(); }

} // namespace ink
