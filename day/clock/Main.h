#pragma once

#include "framework/events/GameCtrlManager.h"
#include "platform/scene/Component.h"
#include "platform/scene/Statics.h"

namespace ink {

// UNFINISHED(day): the clock and the wallet.
class Main : public Component {
public:
    static inline Handle<Main> S;
    /// Whether game time runs; the gate decides it anew in every frame.
    static inline bool TimeFlow = true;
    static inline const PerRuntime resets{TimeFlow};

    void OnCreate() override { S = this; }

    void ChangeTimeFlowStatus(GameTimeFlow flow) {
        TimeFlow = flow != GameTimeFlow::Stop;
        curTimeFlow = flow;
    }

    GameTimeFlow curTimeFlow = GameTimeFlow::None;
};

} // namespace ink
