/*
 * Shows one level of a game at a time and steps to the neighbouring level with two buttons. Init
 * turns the levels it is given into full records through RoleManager, and Show writes both sides
 * to the labels but makes just one visible. A click finds the shown level in the game's ladder,
 * loads the neighbour into the record of that side and calls Show again. The other side keeps its
 * level throughout, and still counts towards the costs on display.
 */
#include "day/games/PlayGameDesPanel.h"

#include "day/author/RoleManager.h"
#include "day/games/GameLadder.h"
#include "day/games/PlayCost.h"
#include "framework/common/CommonUtil.h"
#include "framework/panels/PanelMgr.h"
#include "framework/tables/Rows.h"
#include "platform/device/Log.h"
#include "platform/scene/ComponentCatalog.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace ink {

void PlayGameDesPanel::Describe(TypeBuilder<PlayGameDesPanel>& type) {
    type.Inherit<PanelBase>()
        .Link("trans_vip", &PlayGameDesPanel::trans_vip)
        .Link("txt_vipLevel", &PlayGameDesPanel::txt_vipLevel)
        .Link("txt_vipNeedMoney", &PlayGameDesPanel::txt_vipNeedMoney)
        .Link("txt_vipAddMoney", &PlayGameDesPanel::txt_vipAddMoney)
        .Link("txt_vipAddLight", &PlayGameDesPanel::txt_vipAddLight)
        .Link("trans_proficient", &PlayGameDesPanel::trans_proficient)
        .Link("txt_proficientLevel", &PlayGameDesPanel::txt_proficientLevel)
        .Link("txt_proficientNeedStrength", &PlayGameDesPanel::txt_proficientNeedStrength)
        .Link("txt_proficientAdd", &PlayGameDesPanel::txt_proficientAdd)
        .Link("txt_proficientAddLight", &PlayGameDesPanel::txt_proficientAddLight)
        .Link("btn_left", &PlayGameDesPanel::btn_left)
        .Link("btn_right", &PlayGameDesPanel::btn_right)
        .Link("btn_emptyClose", &PlayGameDesPanel::btn_emptyClose)
        .Link("btn_closeLevels", &PlayGameDesPanel::btn_closeLevels);
}

// The row has to be stored first, since both InitData calls need its id. From the two records just
// the level is taken: they are looked up again by level, because that lookup alone fills in the
// lowest and highest level that ShowBtnStatus compares with.
void PlayGameDesPanel::Init(const PanelArgs& args) {
    gameSetting = ArgumentAt<const GameSetting*>(args, 0);
    InitData(ArgumentAt<PlayGameData>(args, 1).vipLevel);
    InitData(ArgumentAt<PlayGameData>(args, 2).proficiencyLevel);
    curDesType = ArgumentAt<PlayGameDesType>(args, 3);
}

void PlayGameDesPanel::OnOpenIng() {
    PanelBase::OnOpenIng();
    const auto lower = [this] { OnBtnClick(true); };
    const auto higher = [this] { OnBtnClick(false); };
    const auto close = [this] { PanelMgr::Instance->ClosePanel(*this); };
    addBtnListener(btn_left, lower, true);
    addBtnListener(btn_right, higher, true);
    addBtnListener(btn_emptyClose, close, false);
    addBtnListener(btn_closeLevels, close, true);
    Show();
}

int PlayGameDesPanel::GameId() const { return CommonUtil::ToInt32(gameSetting->id); }

// The argument's type picks the side: a number loads a VIP level, a text a proficiency level.
void PlayGameDesPanel::InitData(int vipLevel) {
    vipData = RoleManager::Instance().GetPlayGameVipDataByLevel(GameId(), vipLevel);
}

void PlayGameDesPanel::InitData(const std::string& proLevel) {
    strengthData = RoleManager::Instance().GetPlayGameProficientDataByLevel(GameId(), proLevel);
}

void PlayGameDesPanel::Show() {
    // The costs are the whole price of a play, not just the level's share. If the base is 100
    // money and the shown VIP level adds 20, the label reads 120.
    const PlayCost cost(RoleManager::Instance().CalcConsume(GameId(), vipData, strengthData));

    trans_vip->SetActive(ShowsVip());
    txt_vipLevel->SetText(std::to_string(vipData.vipLevel));
    txt_vipNeedMoney->SetText(fmt::format("需要经验:{}", vipData.curLevelNeedMoney));
    txt_vipAddMoney->SetText(fmt::format("金钱消耗：{}", cost.money));
    txt_vipAddLight->SetText(fmt::format("灵感加成：{}", vipData.vipAddAward));

    trans_proficient->SetActive(!ShowsVip());
    txt_proficientLevel->SetText(strengthData.proficiencyLevel);
    txt_proficientNeedStrength->SetText(fmt::format("需要经验:{}", strengthData.curProficientNeedStrength));
    txt_proficientAdd->SetText(fmt::format("体力消耗：{}", cost.energy));
    txt_proficientAddLight->SetText(fmt::format("灵感加成：{}", strengthData.proficientAddAward));

    ShowBtnStatus();
}

// Hides the button that would lead past an end of the ladder. With a single level both are hidden,
// as they are for a level that was not found, whose fields all keep their equal defaults.
void PlayGameDesPanel::ShowBtnStatus() {
    const std::string& proficiency = strengthData.proficiencyLevel;
    btn_left->GetNode().SetActive(ShowsVip() ? vipData.vipLevel != vipData.minVip
                                             : proficiency != strengthData.minProficient);
    btn_right->GetNode().SetActive(ShowsVip() ? vipData.vipLevel != vipData.maxVip
                                              : proficiency != strengthData.maxProficient);
}

void PlayGameDesPanel::OnBtnClick(bool left) {
    const GameLadder ladder = ShowsVip() ? GameLadder::Vip(*gameSetting) : GameLadder::Proficiency(*gameSetting);
    const auto shown = ladder.PositionOf(ShowsVip() ? std::to_string(vipData.vipLevel) : strengthData.proficiencyLevel);
    // Stops at either end and for a level that the ladder lacks. Positions are unsigned, so
    // without this a step down from 0 would wrap round to a huge index.
    if (!shown || *shown == (left ? 0 : ladder.Last()))
        return;
    // The name belongs to the local ladder and not to the shown record, so it stays valid while
    // InitData replaces that record.
    const std::string& name = ladder.levels[left ? *shown - 1 : *shown + 1].name;
    if (ShowsVip())
        InitData(CommonUtil::ToInt32(name));
    else
        InitData(name);
    Show();
}

} // namespace ink
