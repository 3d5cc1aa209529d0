#pragma once

#include <vector>

#include "framework/events/EventCenter.h"
#include "framework/panels/PanelBase.h"

namespace ink {

struct RoleTitleSetting;

/// The ladder of fame titles, one rung at a time, each with its red envelopes and its reward. It opens on the rung
/// that the author has reached.
class TitlePanel : public PanelBase, public INode {
public:
    static void Describe(TypeBuilder<TitlePanel>& type);

    void Init(const PanelArgs& args) override;
    void OnOpenIng() override;
    void OnHandle(const std::any& args) override;

    void ShowSpecialLevelTitle(int index);
    void RefreshAwardShow();
    void OnBtnClick(bool left);
    void OnGetAwardBtnClick();

private:
    void ShowRedBags();
    void ShowFans();

    Handle<Label> txt_label, txt_nextDes, txt_fans, txt_taskStatus, txt_awardCount;
    Handle<Label> txt_redbag1Rate, txt_redbag2Rate, txt_redbag3Rate;
    Handle<Image> img_bar, img_award;
    std::vector<Handle<Image>> redBagIcons;
    Handle<Button> btn_left, btn_right, btn_getTaskAward, btn_close, btn_emptyClose;
    Handle<Node> trans_award, obj_noAward, obj_redPoint;
    int curShowIndex = 0;
    const RoleTitleSetting* curTitleSetting = nullptr;
};

} // namespace ink
