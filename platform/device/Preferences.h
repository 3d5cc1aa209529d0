#pragma once

#include <map>
#include <string>
#include <variant>

#include "platform/device/Files.h"

namespace ink {

/// Small values by key that belong to the device, not to a save. A key that is absent, or holds another kind of
/// value, reads as the fallback. Changes reach the disk when the frame ends, as one atomic replacement.
class Preferences {
public:
    /// How many flushes, one a frame, pass after a failed write before it is tried again without a new change.
    static constexpr int flushesBeforeRetry = 300;

    /// A damaged file is renamed to "<file>.damaged", or "<file>.damaged.2" and so on when an earlier damaged copy
    /// is kept there, and the store starts empty.
    Preferences(Files& files, Path file);

    bool Has(const std::string& key) const { return values_.contains(key); }
    int GetInt(const std::string& key, int fallback = 0) const { return Get(key, fallback); }
    float GetFloat(const std::string& key, float fallback = 0) const { return Get(key, fallback); }
    std::string GetText(const std::string& key, std::string fallback = {}) const {
        return Get(key, std::move(fallback));
    }

    void SetInt(const std::string& key, int value) { Set(key, value); }
    void SetFloat(const std::string& key, float value) { Set(key, value); }
    void SetText(const std::string& key, std::string value) { Set(key, std::move(value)); }
    void Remove(const std::string& key);
    void RemoveAll();

    /// Writes the store if it has changed. A failure is logged, and tried again at the next change or once
    /// `flushesBeforeRetry` calls have passed, so that a full disk is not written at every frame.
    void Flush();
    /// Writes the store if it has changed, whenever the last write failed.
    void FlushNow();

private:
    using Value = std::variant<int, float, std::string>;

    template <class T> T Get(const std::string& key, T fallback) const {
        const auto entry = values_.find(key);
        const T* value = entry != values_.end() ? std::get_if<T>(&entry->second) : nullptr;
        return value != nullptr ? *value : fallback;
    }
    void Set(const std::string& key, Value value);
    bool Parse(const std::string& text);
    void SetAside();
    void Changed();

    Files& files_;
    Path file_;
    std::map<std::string, Value> values_;
    bool changed_ = false;
    /// A write keeps failing: the failure has been logged once.
    bool failing_ = false;
    /// Flushes still to pass before a failed write is tried again.
    int waiting_ = 0;
};

} // namespace ink
