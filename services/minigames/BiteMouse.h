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

private:
    void Spawn();
    void ShowMouse(Node& hole);
    void Hit(Node& mouse);

    int score = 0;
    Handle<Label> txt_score;
    std::vector<Handle<Node>> mousePlaceList;
    float timer = 0;
    /// Seconds between spawns.
    float theTime = 1;
};

} // namespace ink
