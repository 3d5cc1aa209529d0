/*
 * Shows the help texts one page at a time. Init takes the list from GameMsg, and OnOpenIng and
 * Turn both go through SettickCount, which settles the index and fills the labels. Init has to run
 * before OnOpenIng, which already reads the list.
 */
#include "progress/menu/GameIntrPanel.h"

#include <fmt/format.h>

#include "framework/panels/PanelMgr.h"
#include "framework/sound/AuditionManage.h"
#include "platform/scene/ComponentCatalog.h"
#include "platform/ui/Label.h"
#include "progress/counters/AchievementManager.h"

namespace ink {

void GameIntrPanel::Describe(TypeBuilder<GameIntrPanel>& type) {
    type.Inherit<PanelBase>()
        .Link("TitleTitle", &GameIntrPanel::TitleTitle)
        .Link("TitleCount", &GameIntrPanel::TitleCount)
        .Link("ContentTitle", &GameIntrPanel::ContentTitle)
        .Link("ContentMsg", &GameIntrPanel::ContentMsg)
        .Operation("Turn", &GameIntrPanel::Turn)
        .Operation("Close", &GameIntrPanel::Close);
}

void GameIntrPanel::Init(const PanelArgs& /*args*/) { msgDescribs = GameMsg::Instance->GetMsgDescribs(); }

void GameIntrPanel::OnOpenIng() {
    PanelBase::OnOpenIng();
    SettickCount(_tickCount);
    // Raises a count that OnCloseIng lowers again; the two must stay paired, or the block on game
    // time would outlast the window.
    PanelMgr::Instance->AddBlockTimeFlowCount();
    AchievementManager::Instance().ChangeProcess(TaskType::ClickedGameIntro);
}

void GameIntrPanel::OnCloseIng() { PanelMgr::Instance->DecreaseBlockTimeFlowCount(); }

void GameIntrPanel::SettickCount(int page) {
    const int pages = static_cast<int>(msgDescribs.size());
    // Any negative page leads to the last one, and any page past the end to the first: with 5
    // pages, -1 gives 4 and 5 gives 0.
    if (page < 0)
        page = pages - 1;
    _tickCount = page < pages ? page : 0;

    // The list needs at least one entry, since at() throws on an empty one.
    const MsgDescrib& entry = msgDescribs.at(static_cast<std::size_t>(_tickCount));
    TitleTitle->SetText(entry.title);
    // The index counts from 0 and the label from 1, so the first of 5 pages reads 1/5.
    TitleCount->SetText(fmt::format("{}/{}", _tickCount + 1, pages));
    ContentTitle->SetText(entry.title);
    ContentMsg->SetText(entry.detail);
}

void GameIntrPanel::Turn(int pages) {
    AuditionManage::PlayClick();
    SettickCount(_tickCount + pages);
}

void GameIntrPanel::Close() { PanelMgr::Instance->ClosePanel(*this); }

} // namespace ink
