#include "platform/device/Preferences.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/device/LargestFiles.h"
#include "platform/device/Log.h"

namespace ink {
namespace {

/// The game never writes a number that its kind cannot hold; taken in, one would wrap round or overflow.
bool HoldsInt(const nlohmann::ordered_json& value) {
    return value.is_number_unsigned() ? std::in_range<int>(value.get<std::uint64_t>())
                                      : std::in_range<int>(value.get<std::int64_t>());
}

} // namespace

Preferences::Preferences(Files& files, Path file) : files_(files), file_(std::move(file)) {
    try {
        if (!files_.Exists(file_) || Parse(files_.ReadOwnFileUpTo(file_, largestPreferences)))
            return;
    } catch (const FileError& failure) {
        Log::Error("{}", failure.what());
    }

    // A file that cannot be read is kept too, or the first change would replace the high scores in it.
    values_.clear();
    SetAside();
}

void Preferences::Remove(const std::string& key) {
    if (values_.erase(key) > 0)
        Changed();
}

void Preferences::RemoveAll() {
    values_.clear();
    Changed();
}

void Preferences::Flush() {
    if (waiting_ > 0) {
        --waiting_;
        return;
    }
    FlushNow();
}

void Preferences::FlushNow() {
    if (!changed_)
        return;
    auto json = nlohmann::ordered_json::object();
    for (const auto& [key, value] : values_)
        std::visit([&, &name = key](const auto& held) { json[name] = held; }, value);
    try {
        files_.Replace(file_, json.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + '\n');
        changed_ = false;
        failing_ = false;
    } catch (const FileError& failure) {
        // Flushed at every frame, a disk that stays full would otherwise be written, and the log filled, at each.
        waiting_ = flushesBeforeRetry;
        if (!std::exchange(failing_, true))
            Log::Error("{}", failure.what());
    }
}

void Preferences::Set(const std::string& key, Value value) {
    const auto [entry, added] = values_.try_emplace(key, value);
    if (added || entry->second != value)
        Changed();
    entry->second = std::move(value);
}

void Preferences::Changed() {
    changed_ = true;
    waiting_ = 0;
}

bool Preferences::Parse(const std::string& text) {
    const auto json = nlohmann::ordered_json::parse(text, nullptr, false);
    if (!json.is_object())
        return false;
    for (const auto& [key, value] : json.items()) {
        if (value.is_number_integer() && HoldsInt(value))
            values_[key] = value.get<int>();
        else if (value.is_number_float() && std::abs(value.get<double>()) <= std::numeric_limits<float>::max())
            values_[key] = value.get<float>();
        else if (value.is_string())
            values_[key] = value.get<std::string>();
        else
            return false;
    }
    return true;
}

void Preferences::SetAside() {
    try {
        const Path aside = files_.SetAside(file_, "damaged");
        Log::Warning("{} is damaged and has been set aside as {}", file_.string(), aside.string());
    } catch (const FileError& failure) {
        Log::Error("{}", failure.what());
    }
}

} // namespace ink
