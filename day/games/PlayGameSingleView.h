#pragma once

#include <vector>

#include "day/games/PlayGameData.h"
#include "framework/panels/SingleViewBase.h"
#include "framework/tables/DesignTypes.h"

namespace ink {

class PlayGamePanel;
struct GameSetting;
enum class PlayGameDesType;

/// One leisure game in the list: what a play costs and gives, its two level bars, and its lock. The arguments are the
/// game's row and a handle to the panel.
class PlayGameSingleView : public SingleViewBase {
public:
    static void Describe(TypeBuilder<PlayGameSingleView>& type);
    void Init(const PanelArgs& args) override;
    void OnOpenIng() override;
    void Clear() override;

    /// Shows the progress as it is now.
    void BrushShow();
    void OnChoose(bool chosen);

    int GameId() const;
    /// Whether the author owns the device that the game needs.
    bool IsUnlocked() const;
    std::vector<AwardData> Costs() const;

    const GameSetting* gameSetting = nullptr;
    PlayGameData vipData;
    PlayGameData strengthData;
    /// The inspiration of one play.
    int awardCount = 0;

private:
    void InitData();
    void Show();
    void ShowUnlock();
    void ShowAward();
    void ShowConsume();
    void OpenDescription(PlayGameDesType side) const;

    Handle<PlayGamePanel> parentPanel;
    Handle<Button> btn;
    Handle<Image> img_bg;
    Handle<Image> img_icon;
    Handle<Label> txt_name;
    Handle<Label> txt_des;
    Handle<Node> trans_awardGrid;
    Handle<Node> trans_consumeGrid;

    Handle<Label> txt_curProficientLabel;
    Handle<Label> txt_StrengthBar;
    Handle<Image> img_strengthBar;
    Handle<Button> btn_openProDesPanel;
    Handle<Button> btn_openProDesPanelTxt;

    Handle<Label> txt_curVipLabel;
    Handle<Label> txt_vipBar;
    Handle<Image> img_vipBar;
    Handle<Button> btn_openVipLevelDesPanel;
    Handle<Button> btn_openVIPLevelDesTxt;

    Handle<Node> trans_unlock;
    Handle<Label> txt_nameAtUnlock;
    Handle<Label> txt_unlockCondition;
};

} // namespace ink
