// What stops game time, and the one dialog that can end the game.

#include "day/author/Role.h"
#include "day/clock/Main.h"
#include "framework/confirm/Event.h"
#include "framework/panels/PanelMgr.h"
#include "framework/sound/AuditionManage.h"
#include "platform/ui/Button.h"
#include "progress/hub/CloseCreat.h"
#include "progress/menu/Menumanerge.h"
#include "services/ads/ADController.h"
#include "services/ads/ADRewardType.h"

namespace ink::Old {

void Event::OnFrame() {
    // This overwrites TimeFlow in every frame, so a value set elsewhere lasts only until the next
    // one. An empty author's name also holds time still.
    Main::TimeFlow = !Role::Name.empty() && !IsWindowOpen() && Main::S->curTimeFlow != GameTimeFlow::Stop;
}

bool Event::IsWindowOpen() const {
    // One child of Event2 does not count as a window: with one child time may run, with two it
    // stops.
    constexpr int permanentChildren = 1;
    return Menumanerge::Open_Menu || GetNode().ChildCount() > 0 || Event2->ChildCount() > permanentChildren ||
           Events->ChildCount() > 0 || Tongzhis->ChildCount() > 0 || PanelMgr::Instance->GetBlockTimeFlowCount() > 0;
}

void Event::AskLose() {
    // CheckBankruptcy has already set the balance to 0 by now, so it does not ask again in the
    // next frame.
    CreatEvent("很遗憾，您破产了。", "广告补助", false);
    Confirm()->onClick.Add(*this, BuzhuConfirm);
    Close()->onClick.Add(*this, [this] { End(); });
}

void Event::BuzhuConfirm() {
    AuditionManage::PlayClick();
    // This only requests the advertisement; no money is added here.
    ADController::Instance->UserOptToWatchAd(ADRewardType::MoneyHelp);
}

void Event::End() {
    AuditionManage::PlayClick();
    CloseAsk();
    CloseCreat::Back();
}

} // namespace ink::Old
