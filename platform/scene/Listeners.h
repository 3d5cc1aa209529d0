#pragma once

#include <functional>
#include <vector>

#include "platform/scene/Guarded.h"
#include "platform/scene/Handle.h"

namespace ink {

/// Callbacks that run in the order they were added. Each ends with its owner, so it may capture the owner freely.
template <class... Arguments> class Listeners {
public:
    using Callback = std::function<void(Arguments...)>;

    void Add(const Object& owner, Callback callback) {
        std::erase_if(entries_, [](const Entry& entry) { return !entry.owner.IsAlive(); });
        entries_.push_back({owner.GetId(), std::move(callback)});
    }

    void Clear() { entries_.clear(); }

    /// Runs those that were there at the call, even if one of them changes the list.
    void Notify(Arguments... arguments) const {
        const std::vector<Entry> snapshot = entries_;
        for (const Entry& entry : snapshot)
            if (entry.owner.IsAlive())
                Guarded([&] { entry.callback(arguments...); });
    }

private:
    struct Entry {
        Object::Id owner;
        Callback callback;
    };

    std::vector<Entry> entries_;
};

} // namespace ink
