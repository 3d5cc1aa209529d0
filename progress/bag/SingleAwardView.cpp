/*
 * Fills a reward cell from awardData and opens a tooltip for the same award when the cell is
 * pressed. SetAwardData has to come before InitView, which draws the icon and the count from it
 * and then registers the press.
 */
#include "progress/bag/SingleAwardView.h"

#include "framework/common/LanguageUtil.h"
#include "framework/panels/OpenUIManager.h"
#include "framework/panels/PanelMgr.h"
#include "framework/popups/TipsPanel.h"
#include "platform/scene/ComponentCatalog.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace ink {

void SingleAwardView::Describe(TypeBuilder<SingleAwardView>& type) {
    type.Link("img_icon", &SingleAwardView::img_icon)
        .Link("txt_count", &SingleAwardView::txt_count)
        .Link("btn", &SingleAwardView::btn);
}

void SingleAwardView::InitView() {
    ShowIcon();
    ShowCount();
    addBtnListener(
        btn, [this] { ShowTips(); }, true);
}

void SingleAwardView::ShowIcon() {
    // An award of type None leaves the image as it is, though ShowCount still writes its count.
    if (awardData.awardType != AwardType::None)
        OpenUIManager::SetIconImage(*img_icon, awardData.awardType, awardData.awardId);
}

void SingleAwardView::ShowCount() { LanguageUtil::SetText(*txt_count, std::to_string(awardData.awardCount)); }

void SingleAwardView::ShowTips() {
    PanelMgr::Instance->OpenTips({.awardType = awardData.awardType, .awardId = awardData.awardId},
                                 GetNode().WorldPosition());
}

} // namespace ink
