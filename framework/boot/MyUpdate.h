#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"

namespace ink {

/// Copies the design files from the assets into the data folder, at every start.
class MyUpdate : public Component {
public:
    /// Starts the copy; the callback runs once when it is over, also after failures.
    void Init(std::function<void()> okCallBack);

    /// The paths in a list of design files: what stands before the first ":" of each line that has one.
    static std::vector<std::string> ListedPaths(std::string_view list);

private:
    static Routine CopyFromStreamToPersist(std::function<void()> okCallBack);
};

} // namespace ink
