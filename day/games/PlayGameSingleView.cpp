/*
 * Draws one game of the list and holds the figures that the panel plays it with. BrushShow is the
 * heart of it: it clears the old icons, reads both levels anew from the role's totals, and then
 * redraws bars, award and costs from them. The panel calls it again after a play of this game. The
 * stored records and awardCount are therefore as fresh as the last BrushShow, and the panel hands
 * those same records to RoleManager::PlayGame.
 */
#include "day/games/PlayGameSingleView.h"

#include "day/author/RoleManager.h"
#include "day/games/PlayGameDesPanel.h"
#include "day/games/PlayGamePanel.h"
#include "framework/common/CommonUtil.h"
#include "framework/common/PathConstant.h"
#include "framework/panels/PanelMgr.h"
#include "framework/tables/Rows.h"
#include "platform/device/Log.h"
#include "platform/scene/ComponentCatalog.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "save/record/RoleDataModel.h"

namespace ink {
namespace {

// Fills the bar by the share of the next threshold, counted from zero and not from the current
// level: 30 of 120 fills a quarter. On the last level the next threshold is that level's own, so a
// total that has reached it reads as full. A threshold of 0 also counts as full, which keeps the
// division below from dividing by zero.
void ShowBar(Label& text, Image& bar, int spent, int nextThreshold) {
    const bool full = spent >= nextThreshold;
    text.SetText(full ? "当前已达满级" : fmt::format("{}/{}", spent, nextThreshold));
    // Both numbers become float first, as a division of whole numbers would give 0 for every
    // unfinished bar.
    bar.SetFill(full ? 1 : static_cast<float>(spent) / static_cast<float>(nextThreshold));
}

} // namespace

void PlayGameSingleView::Describe(TypeBuilder<PlayGameSingleView>& type) {
    type.Link("btn", &PlayGameSingleView::btn)
        .Link("img_bg", &PlayGameSingleView::img_bg)
        .Link("img_icon", &PlayGameSingleView::img_icon)
        .Link("txt_name", &PlayGameSingleView::txt_name)
        .Link("txt_des", &PlayGameSingleView::txt_des)
        .Link("trans_awardGrid", &PlayGameSingleView::trans_awardGrid)
        .Link("trans_consumeGrid", &PlayGameSingleView::trans_consumeGrid)
        .Link("txt_curProficientLabel", &PlayGameSingleView::txt_curProficientLabel)
        .Link("txt_StrengthBar", &PlayGameSingleView::txt_StrengthBar)
        .Link("img_strengthBar", &PlayGameSingleView::img_strengthBar)
        .Link("btn_openProDesPanel", &PlayGameSingleView::btn_openProDesPanel)
        .Link("btn_openProDesPanelTxt", &PlayGameSingleView::btn_openProDesPanelTxt)
        .Link("txt_curVipLabel", &PlayGameSingleView::txt_curVipLabel)
        .Link("txt_vipBar", &PlayGameSingleView::txt_vipBar)
        .Link("img_vipBar", &PlayGameSingleView::img_vipBar)
        .Link("btn_openVipLevelDesPanel", &PlayGameSingleView::btn_openVipLevelDesPanel)
        .Link("btn_openVIPLevelDesTxt", &PlayGameSingleView::btn_openVIPLevelDesTxt)
        .Link("trans_unlock", &PlayGameSingleView::trans_unlock)
        .Link("txt_nameAtUnlock", &PlayGameSingleView::txt_nameAtUnlock)
        .Link("txt_unlockCondition", &PlayGameSingleView::txt_unlockCondition);
}

// The row has to be there before any other method runs, since the id, the texts and the lock are
// read through it. The cell does not own it.
void PlayGameSingleView::Init(const PanelArgs& args) {
    gameSetting = ArgumentAt<const GameSetting*>(args, 0);
    parentPanel = ArgumentAt<Handle<PlayGamePanel>>(args, 1);
    GetNode().SetName(gameSetting->name);
}

void PlayGameSingleView::OnOpenIng() {
    BrushShow();
    // The lock is drawn at opening and not in BrushShow, so a redraw after a play leaves it alone.
    // The panel does not go by the picture but asks IsUnlocked before each play.
    ShowUnlock();
    const auto choose = [this] { parentPanel->OnChoosed(*this); };
    const auto describeProficiency = [this] { OpenDescription(PlayGameDesType::Proficient); };
    const auto describeVip = [this] { OpenDescription(PlayGameDesType::Vip); };
    addBtnListener(btn, choose, false);
    // The button and the text beside it do the same, so each side has two listeners for one
    // action.
    addBtnListener(btn_openProDesPanel, describeProficiency, false);
    addBtnListener(btn_openProDesPanelTxt, describeProficiency, false);
    addBtnListener(btn_openVipLevelDesPanel, describeVip, false);
    addBtnListener(btn_openVIPLevelDesTxt, describeVip, false);
}

// Empties the two grids that ShowAward and ShowConsume add to. Without it each redraw would put
// another set of icons beside the old ones.
void PlayGameSingleView::Clear() {
    UIUtil::ClearChildren(*trans_awardGrid, ObjectPoolSingle::SingleAward, false);
    UIUtil::ClearChildren(*trans_consumeGrid, ObjectPoolSingle::SingleConsume, false);
}

// The order matters: InitData must come before the three drawing steps, which work from the
// records that it fills.
void PlayGameSingleView::BrushShow() {
    Clear();
    InitData();
    Show();
    ShowAward();
    ShowConsume();
}

void PlayGameSingleView::OnChoose(bool chosen) {
    img_bg->SetPicture(chosen ? "Main/task_background_in" : "Main/task_background_out");
}

int PlayGameSingleView::GameId() const { return CommonUtil::ToInt32(gameSetting->id); }

// The condition is a kind followed by an id, and the one kind that can be met is 1, owning a piece
// of furniture. So 1 and 205 asks for furniture 205. An empty or shorter condition, or another
// kind, leaves the game locked. The size is tested first, which makes the two index reads valid.
bool PlayGameSingleView::IsUnlocked() const {
    constexpr int ownsFurniture = 1;
    const std::vector<int> condition = CommonUtil::SplitCfgOneDepth(gameSetting->unlockCondition);
    return condition.size() >= 2 && condition[0] == ownsFurniture &&
           RoleDataModel::Instance().FindIfHaveFurniture(condition[1]);
}

// Worked out from the stored records, so the panel checks the player's means against the same
// levels that the cell shows.
std::vector<AwardData> PlayGameSingleView::Costs() const {
    return RoleManager::Instance().CalcConsume(GameId(), vipData, strengthData);
}

void PlayGameSingleView::InitData() {
    vipData = RoleManager::Instance().GetPlayGameVipData(GameId());
    strengthData = RoleManager::Instance().GetPlayGameProficientData(GameId());
}

void PlayGameSingleView::Show() {
    img_icon->SetPicture(PathConstant::GameIcon(gameSetting->id));
    txt_name->SetText(gameSetting->name);
    txt_des->SetText(gameSetting->des);
    txt_curProficientLabel->SetText(strengthData.proficiencyLevel);
    ShowBar(*txt_StrengthBar, *img_strengthBar, strengthData.totalUsedStrength, strengthData.nextLevelNeedStrength);
    txt_curVipLabel->SetText(fmt::format("VIP{}", vipData.vipLevel));
    ShowBar(*txt_vipBar, *img_vipBar, vipData.totalUsedMoney, vipData.nextLevelNeedMoney);
}

void PlayGameSingleView::ShowUnlock() {
    trans_unlock->SetActive(!IsUnlocked());
    txt_nameAtUnlock->SetText(gameSetting->name);
    txt_unlockCondition->SetText(gameSetting->unlockDes);
}

// Keeps the count as well as drawing it, because the panel multiplies it for the text of the
// result. It already includes the bonuses of both levels.
void PlayGameSingleView::ShowAward() {
    const AwardData award = RoleManager::Instance().CalcGameAward(GameId(), vipData, strengthData);
    awardCount = award.awardCount;
    UIUtil::CreateSingleAward(*trans_awardGrid, award);
}

void PlayGameSingleView::ShowConsume() {
    for (const AwardData& cost : Costs())
        UIUtil::CreateSingleCosume(*trans_consumeGrid, cost);
}

// The order of the arguments is the one PlayGameDesPanel::Init reads by position: row, VIP record,
// proficiency record, side. The two records share a type, so a swap would still compile.
void PlayGameSingleView::OpenDescription(PlayGameDesType side) const {
    PanelMgr::Instance->OpenPanelByType<PlayGameDesPanel>(ObjectPoolSingle::PlayGameDesPanel,
                                                          PanelMgr::Instance->GetPanelParent(),
                                                          {gameSetting, vipData, strengthData, side});
}

} // namespace ink
