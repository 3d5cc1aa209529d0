/*
 * Translates between the flow enum and the clock's own flag in Main. It holds no state, so the
 * status also reflects changes made elsewhere, and it is never None.
 */
#include "framework/events/GameCtrlManager.h"

#include "day/clock/Main.h"
#include "platform/device/Log.h"

namespace ink {

void GameCtrlManager::ControlTimeFlow(GameTimeFlow timeFlow) {
    const bool flows = timeFlow == GameTimeFlow::Flow;
    Log::Info("{}", flows ? "开启时间流逝" : "关闭时间流逝");
    Main::S->ChangeTimeFlowStatus(flows ? GameTimeFlow::Flow : GameTimeFlow::Stop);
}

GameTimeFlow GameCtrlManager::GetTimeFlowStatus() const {
    return Main::TimeFlow ? GameTimeFlow::Flow : GameTimeFlow::Stop;
}

} // namespace ink
