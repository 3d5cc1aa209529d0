#pragma once

#include "platform/scene/Statics.h"

namespace ink {

enum class GameTimeFlow { None, Flow, Stop };

/// The switch through which the player's own pause reaches the clock.
class GameCtrlManager {
public:
    static GameCtrlManager& Instance() { return Singleton<GameCtrlManager>(); }

    /// Anything but Flow stops the clock.
    void ControlTimeFlow(GameTimeFlow timeFlow);
    GameTimeFlow GetTimeFlowStatus() const;
};

} // namespace ink
