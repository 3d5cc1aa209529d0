/*
 * Lists a cell for each game in the table, keeps track of the chosen one and plays it. A plain
 * play goes straight to OnPlay, while the ad button asks for an ad and the play follows when the
 * message about its end reaches OnHandle. Both ways pass CheckChoice before RoleManager::PlayGame
 * takes the cost. PlayGame then sends a message on the event this panel listens to, and the
 * matching cell redraws itself with the new totals.
 */
#include "day/games/PlayGamePanel.h"

#include "day/activities/WorkingOverlay.h"
#include "day/author/Role.h"
#include "day/author/RoleManager.h"
#include "day/clock/Main.h"
#include "day/games/PlayCost.h"
#include "day/games/PlayGameSingleView.h"
#include "framework/common/CommonUtil.h"
#include "framework/events/GameContext.h"
#include "framework/events/TheMessage.h"
#include "framework/panels/PanelMgr.h"
#include "framework/tables/DataTable.h"
#include "platform/base/Numbers.h"
#include "platform/device/Log.h"
#include "platform/scene/ComponentCatalog.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "services/ads/ADController.h"
#include "writing/catalogue/Bookmanerge.h"

namespace ink {
namespace {

// How many times the inspiration and the progress of one play are given after an ad; the cost is
// still taken once.
constexpr int adMultiplier = 3;

// Returns false so that a check can show its reason and fail in a single return statement.
bool Refuse(const std::string& reason) {
    PanelMgr::Instance->OpenFloatWindow(reason);
    return false;
}

} // namespace

void PlayGamePanel::Describe(TypeBuilder<PlayGamePanel>& type) {
    type.Inherit<PanelBase>()
        .Link("trans_grid", &PlayGamePanel::trans_grid)
        .Link("txt_empty", &PlayGamePanel::txt_empty)
        .Link("noADnum", &PlayGamePanel::noADnum)
        .Link("btn_play", &PlayGamePanel::btn_play)
        .Link("btn_AD", &PlayGamePanel::btn_AD)
        .Link("btn_emptyClose", &PlayGamePanel::btn_emptyClose)
        .Link("btn_xxxx", &PlayGamePanel::btn_xxxx)
        .Link("btn_miniGames", &PlayGamePanel::btn_miniGames);
}

void PlayGamePanel::Init(const PanelArgs& /*args*/) {
    Event = EventDef::PlayGamePanel;
    GameContext::RigsterEvent(Event, *this);
}

// Clear comes first because the cells of the last opening are still there and would be listed
// twice. The choice comes last, as it needs the new cells. The block on the flow of time is a
// count, so this call must be matched by the one in OnCloseIng.
void PlayGamePanel::OnOpenIng() {
    Clear();
    PanelMgr::Instance->AddBlockTimeFlowCount();
    GeneratePlayGameSingleView();
    ADController::ShowTicketCount(*noADnum);
    RegisterBtnClick();
    PanelBase::OnOpenIng();
    if (!playGameSingleViewList.empty())
        OnChoosed(*playGameSingleViewList.front());
}

void PlayGamePanel::OnCloseIng() { PanelMgr::Instance->DecreaseBlockTimeFlowCount(); }

// The cells are closed through the grid before their handles are dropped. Without a current view
// CheckChoice fails quietly, so nothing can be played until a cell is chosen again.
void PlayGamePanel::Clear() {
    PanelMgr::Instance->CloseAllSingle(*trans_grid);
    playGameSingleViewList.clear();
    curView = nullptr;
}

void PlayGamePanel::GeneratePlayGameSingleView() {
    for (const GameSetting& game : DataTable::_gameList)
        playGameSingleViewList.push_back(PanelMgr::Instance->OpenSingle<PlayGameSingleView>(
            ObjectPoolSingle::PlayGameSingleView, trans_grid, {&game, Handle<PlayGamePanel>(this)}));
    txt_empty->SetActive(playGameSingleViewList.empty());
}

void PlayGamePanel::RegisterBtnClick() {
    const auto play = [this] { OnPlay(1); };
    const auto watch = [this] { OnWatchPlayGame(); };
    const auto close = [this] { PanelMgr::Instance->ClosePanel(*this); };
    addBtnListener(btn_play, play, true);
    addBtnListener(btn_AD, watch, true);
    addBtnListener(btn_emptyClose, close, false);
    addBtnListener(btn_xxxx, close, true);
    // The template has this button open the Motive window, which would lie beneath the panel.
    addBtnListener(btn_miniGames, close, false);
}

void PlayGamePanel::OnHandle(const std::any& args) {
    const auto* message = Received<PlayGamePanelMessage>(args);
    // A closed panel keeps its cells and its choice, so a reward that comes late is still played.
    if (message != nullptr && message->type == TheMessageType::FinishWatchPlayGameAD)
        OnPlay(adMultiplier);
    else if (message != nullptr && message->type == TheMessageType::PlaySingleGame)
        OnPlaySingleGame(message->gameId);
}

void PlayGamePanel::OnPlaySingleGame(int gameId) {
    for (const Handle<PlayGameSingleView>& cell : playGameSingleViewList)
        if (cell->GameId() == gameId)
            cell->BrushShow();
}

// Visits every cell, since the one chosen before has to lose its highlight. The handle is taken
// from the panel's own list because the argument is a mere reference.
void PlayGamePanel::OnChoosed(const PlayGameSingleView& cell) {
    for (const Handle<PlayGameSingleView>& each : playGameSingleViewList) {
        const bool chosen = each->GameId() == cell.GameId();
        each->OnChoose(chosen);
        if (chosen)
            curView = each;
    }
}

// The row's type names the side that ends the game: 1 is proficiency and 2 is VIP. A game of type
// 2 can still be played at full proficiency. With any other type the game never ends. A cell must
// have been chosen.
bool PlayGamePanel::JudgeIfCanPlay() const {
    const auto endingSide = static_cast<GameVipType>(CommonUtil::ToInt32(curView->gameSetting->type));
    if (endingSide == GameVipType::Vip)
        return !curView->vipData.fullVip;
    return endingSide != GameVipType::Proficient || !curView->strengthData.fullStgrength;
}

// The first check that fails decides the message, so a locked game is reported as locked even if
// the money is short too. Having exactly the cost is enough.
bool PlayGamePanel::CheckChoice() const {
    if (!curView)
        return false;
    if (!curView->IsUnlocked())
        return Refuse(curView->gameSetting->unlockDes);
    if (!JudgeIfCanPlay())
        return Refuse("该游戏满级了，请体验其它游戏");
    const PlayCost cost(curView->Costs());
    if (Main::Money() < cost.money)
        return Refuse("钱不够");
    return Role::Enegy() >= cost.energy || Refuse("体力不够");
}

void PlayGamePanel::OnPlay(int beiShu) {
    if (!CheckChoice())
        return;
    // The text is made before PlayGame runs, because the redraw that follows may raise the cell's
    // awardCount to that of a new level. An awardCount of 18 with a beiShu of 3 reads 灵感+54.
    WorkResult result{.gain = fmt::format("灵感+{}", SaturatingMultiply(beiShu, curView->awardCount)),
                      .unlock = Bookmanerge::S->UnlockByPlay(beiShu)};
    const GameSetting& game = *curView->gameSetting;
    WorkingOverlay::Open(game.name, WorkingScene(game.id), [result = std::move(result)] { return result; });
    RoleManager::Instance().PlayGame(curView->GameId(), curView->strengthData, curView->vipData, beiShu);
}

std::string PlayGamePanel::WorkingScene(std::string_view gameId) { return fmt::format("game{}", gameId); }

// Checks before the ad, so that nobody watches one for a game that cannot be played. OnPlay checks
// again when the reward arrives, as the choice or the purse may have changed by then.
void PlayGamePanel::OnWatchPlayGame() {
    if (!CheckChoice())
        return;
    ADController::Instance->UserOptToWatchAd(ADRewardType::PlayGame);
    ADController::ShowTicketCount(*noADnum);
}

} // namespace ink
