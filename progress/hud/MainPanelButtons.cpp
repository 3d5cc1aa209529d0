/*
 * Turns taps on the main screen into actions. HookButtons ties the buttons to their handlers. The
 * handlers that change the panel's own labels and buttons are members and reached through lambdas,
 * while the static ones pass the tap on to a singleton or open a window through the Open template.
 * The clock in Main holds the rhythm and the speed, and the panel's texts are updated right after
 * it.
 */
#include "day/activities/LightandStudy.h"
#include "day/clock/Main.h"
#include "day/games/PlayGamePanel.h"
#include "day/shop/BuyWinOpen.h"
#include "framework/common/CommonUtil.h"
#include "framework/panels/PanelMgr.h"
#include "framework/sound/AuditionManage.h"
#include "framework/tables/DataTable.h"
#include "framework/tables/SettingIdConstant.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "progress/counters/AchievementManager.h"
#include "progress/hud/MainPanel.h"
#include "progress/menu/Menumanerge.h"
#include "progress/tasks/TaskControlPanel.h"
#include "progress/titles/TitlePanel.h"
#include "publishing/works/WiKiPanel.h"
#include "save/items/ItemManager.h"
#include "save/slots/ArchivePanel.h"
#include "services/identity/IdentifyPanel.h"
#include "writing/drafting/CreatBook.h"

namespace ink {
namespace {

template <class Panel> void Open(ObjectPoolSingle kind, const PanelArgs& args = {}) {
    PanelMgr::Instance->OpenPanelByType<Panel>(kind, PanelMgr::Instance->GetPanelParent(), args);
}

/// X1, X2, X4 and round again, in seconds for a game hour.
std::optional<float> NextSpeed(float seconds) {
    // The value is seconds for a game hour, so halving it doubles the speed: 2 gives 1, 1 gives
    // 0.5, and 0.5 goes back to 2. Exact comparison of floats works here because binary floats
    // hold these three values without rounding. Any other value gives nullopt, which leaves the
    // speed as it is.
    if (seconds == 2 || seconds == 1)
        return seconds / 2;
    return seconds == 0.5F ? std::optional(2.0F) : std::nullopt;
}

} // namespace

void MainPanel::HookButtons() {
    addBtnListener(
        btn_commonWork, [this] { OnWorkTypeBtnClick(WorkType::Common); }, true);
    addBtnListener(
        btn_hardWork, [this] { OnWorkTypeBtnClick(WorkType::Hard); }, true);
    addBtnListener(
        btn_timeSpeed, [this] { OnTimeFlowBtnClick(); }, true);
    addBtnListener(
        btn_pause, [] { SetTimeFlow(GameTimeFlow::Stop); }, true);
    addBtnListener(
        btn_resume, [] { SetTimeFlow(GameTimeFlow::Flow); }, true);
    addBtnListener(btn_identify, OnOpenIdentifyPanel, true);
    addBtnListener(btn_gameMenu, OpenMenu, true);
    addBtnListener(btn_newComerTask, OnOpenTaskPanel, true);
    addBtnListener(btn_active, OnOpenActivePanel, true);
    addBtnListener(btn_buy, OnBuyClick, true);
    addBtnListener(btn_createNew, OnCreateNewClick, true);
    addBtnListener(btn_freeAD, GetFreeADNum, true);
    addBtnListener(btn_openPlayGamePanel, OnOpenPlayGame, true);
    addBtnListener(btn_openWikiPanel, OnOpenWiKi, true);
    addBtnListener(btn_headIcon, OnOpenTitle, true);
}

void MainPanel::OnWorkTypeBtnClick(WorkType workType) {
    Main::S->SetWorkType(workType);
    const bool common = workType == WorkType::Common;
    // The button of the chosen rhythm hides and the other one appears, so the visible button is
    // the one that would make a change. For Hard, btn_commonWork shows and the hours read 07:00 to
    // 24:00.
    btn_commonWork->GetNode().SetActive(!common);
    btn_hardWork->GetNode().SetActive(common);
    // These hours are literals and are not read from the clock, so they have to be kept in step
    // with the rhythms by hand.
    txt_sleepTime->SetText(common ? "22:00" : "24:00");
    txt_wakeUpTime->SetText(common ? "08:00" : "07:00");
    // The message is put together from the two labels, so it must come after both SetText calls.
    PanelMgr::Instance->OpenFloatWindow("作息时间：" + txt_wakeUpTime->Text() + "-" + txt_sleepTime->Text());
    AchievementManager::Instance().ChangeProcess(TaskType::ChangeWorkStatus);
}

void MainPanel::OnTimeFlowBtnClick() {
    AuditionManage::PlayClick();
    // At night the tap ends here with a message, which also skips the achievement progress at the
    // end.
    if (!Main::S->IsDayTime(static_cast<float>(Main::S->time()))) {
        PanelMgr::Instance->OpenFloatWindow("夜晚中，无法加速");
        return;
    }
    // Speed and label change together or not at all. The tap counts for the achievement even when
    // there is no next speed.
    if (const std::optional<float> speed = NextSpeed(Main::S->GetCurTimeFlow())) {
        Main::S->ChangeTimeFlow(*speed);
        txt_timeSpeed->SetText(Main::ChangeTimeSpeedToTimeSpeedShow(*speed));
    }
    AchievementManager::Instance().ChangeProcess(TaskType::ClickedGameSpeed);
}

void MainPanel::SetTimeFlow(GameTimeFlow flow) { GameCtrlManager::Instance().ControlTimeFlow(flow); }

void MainPanel::GetFreeADNum() {
    constexpr int ticket = SettingIdConstant::item_freeADTime;
    const ItemSetting* row = DataTable::FindItemSetting(ticket);
    ItemManager& items = ItemManager::Instance();
    // The row is tested first because maxCount is read through it, so an unknown item grants
    // nothing. One ticket is added a tap while the count is below the maximum: with a maximum of
    // 5, holding 4 gives a fifth, and holding 5 gives nothing. std::cmp_less compares by value
    // even if the two sides differ in signedness.
    if (row != nullptr && std::cmp_less(items.FindItemCount(ticket), CommonUtil::ToInt32(row->maxCount)))
        items.GetItem(ticket, 1);
}

void MainPanel::OnCreateNewClick() {
    AuditionManage::PlayClick();
    CreatBook::OpenForWriting();
}

void MainPanel::OnOpenIdentifyPanel() {
    AuditionManage::PlayClick();
    Open<IdentifyPanel>(ObjectPoolSingle::IdentifyPanel);
}

// No click sound here, since Menumanerge::OpenMenu plays it and the tap would sound twice.
void MainPanel::OpenMenu() { Menumanerge::S->OpenMenu(); }

void MainPanel::OnOpenTaskPanel() { Open<TaskControlPanel>(ObjectPoolSingle::TaskControlPanel); }

void MainPanel::OnOpenActivePanel() { LightandStudy::S->CreatLAS(); }

void MainPanel::OnBuyClick() { BuyWinOpen::S->CreatBuyWin(); }

// Does the same as OnBuyClick with the click sound added in front; the button itself is hooked to
// the version without it.
void MainPanel::OpenBuyWindow() {
    AuditionManage::PlayClick();
    OnBuyClick();
}

void MainPanel::OnOpenPlayGame() { Open<PlayGamePanel>(ObjectPoolSingle::PlayGamePanel); }

void MainPanel::OnOpenWiKi() { WiKiPanel::Open(WiKiPanel::profilePage); }

void MainPanel::OnOpenTitle() { Open<TitlePanel>(ObjectPoolSingle::TitlePanel); }

void MainPanel::OnOpenArchivePanel() {
    AuditionManage::PlayClick();
    ArchivePanel::Open(ArichiveOpenType::OnGameSave);
}

} // namespace ink
