/*
 * Lets an icon answer taps: InitView ties the Button on this node to OnBtnClick, which places the
 * tooltip at the icon's position. AwardData is read at the tap, so a later change to it takes
 * effect without another InitView.
 */
#include "progress/hud/TheSingleView.h"

#include "framework/panels/PanelMgr.h"
#include "framework/popups/TipsPanel.h"
#include "framework/sound/AuditionManage.h"
#include "platform/scene/ComponentCatalog.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace ink {

void TheSingleView::Describe(TypeBuilder<TheSingleView>& type) { type.Link("img_icon", &TheSingleView::img_icon); }

void TheSingleView::InitView() {
    Button& btn = *GetNode().Get<Button>();
    // Without the clearing, a second InitView would add a second listener and a tap would open the
    // tooltip twice.
    btn.onClick.Clear();
    btn.onClick.Add(*this, [this] { OnBtnClick(); });
}

void TheSingleView::OnBtnClick() {
    AuditionManage::PlayClick();
    PanelMgr::Instance->OpenTips({.awardType = AwardData.awardType, .awardId = AwardData.awardId},
                                 img_icon->GetNode().WorldPosition());
}

} // namespace ink
