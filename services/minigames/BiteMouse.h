#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace ink {

/// Whack-a-mouse: every second up to three mice look out of their holes, and each tap on one scores. It has no end.
class BiteMouse : public Component {
public:
    /// Opens a new game in a window of its own. A button does so with click="CloseCreat.OpenBiteMouse".
    static void Open();

    static void Describe(TypeBuilder<BiteMouse>& type);
    void OnFrame() override;

    void Score();

private:
    void Spawn();

    int score = 0;
    Handle<Label> txt_score;
    /// A hole is free while it has no child.
    std::vector<Handle<Node>> mousePlaceList;
    /// Frames since the last spawn.
    int timer = 0;
    /// Seconds between spawns.
    float theTime = 1;
};

} // namespace ink
