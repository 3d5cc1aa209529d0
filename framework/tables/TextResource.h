#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/base/Errors.h"
#include "platform/scene/Assets.h"

namespace ink {

/// Reads the JSON text resource `name` as a T, which the JSON library must know how to fill. A file that is missing
/// or has the wrong form is fatal. Include this in source files only: the library is slow to compile.
template <class T> T ReadTextResource(std::string_view name) {
    const std::string file = Assets::TextFile(name);
    try {
        return nlohmann::json::parse(TheAssets().Read(file)).get<T>();
    } catch (const nlohmann::json::exception& failure) {
        throw FatalError("the text resource " + TheAssets().Locate(file).string() +
                         " cannot be used: " + failure.what());
    }
}

} // namespace ink
