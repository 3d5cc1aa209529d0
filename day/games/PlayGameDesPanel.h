#pragma once

#include "day/games/PlayGameData.h"
#include "framework/panels/PanelBase.h"

namespace ink {

struct GameSetting;

enum class PlayGameDesType { None, Proficient, Vip };

/// Leafs through the VIP or the proficiency levels of a leisure game, starting at the author's own. The arguments are
/// the game's row, its VIP data, its proficiency data and the side to show.
class PlayGameDesPanel : public PanelBase {
public:
    static void Describe(TypeBuilder<PlayGameDesPanel>& type);
    void Init(const PanelArgs& args) override;
    void OnOpenIng() override;

private:
    void InitData(int vipLevel);
    void InitData(const std::string& proLevel);
    void Show();
    void ShowBtnStatus();
    void OnBtnClick(bool left);
    bool ShowsVip() const { return curDesType == PlayGameDesType::Vip; }
    int GameId() const;

    const GameSetting* gameSetting = nullptr;
    PlayGameDesType curDesType = PlayGameDesType::None;
    /// The levels that are shown.
    PlayGameData vipData;
    PlayGameData strengthData;

    Handle<Node> trans_vip;
    Handle<Label> txt_vipLevel;
    Handle<Label> txt_vipNeedMoney;
    Handle<Label> txt_vipAddMoney;
    Handle<Label> txt_vipAddLight;

    Handle<Node> trans_proficient;
    Handle<Label> txt_proficientLevel;
    Handle<Label> txt_proficientNeedStrength;
    Handle<Label> txt_proficientAdd;
    Handle<Label> txt_proficientAddLight;

    Handle<Button> btn_left;
    Handle<Button> btn_right;
    Handle<Button> btn_emptyClose;
    Handle<Button> btn_closeLevels;
};

} // namespace ink
