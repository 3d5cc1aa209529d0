#pragma once

#include "framework/panels/PanelBase.h"

namespace ink {

/// The icon and count of one reward, and its tooltip on a press. The cell is 104 by 44.
class SingleAwardView : public PanelBase {
public:
    static void Describe(TypeBuilder<SingleAwardView>& type);

    void SetAwardData(const AwardData& award) { awardData = award; }
    void InitView();
    void ShowIcon();
    void ShowCount();
    void ShowTips();

    AwardData awardData;
    Handle<Image> img_icon;
    Handle<Label> txt_count;
    Handle<Button> btn;
};

} // namespace ink
