/*
 * Fills a cost cell: InitView stores the award first, because ShowIcon and ShowCount take no
 * arguments and read awardData.
 */
#include "progress/bag/SingleConsumeView.h"

#include "framework/common/LanguageUtil.h"
#include "framework/panels/OpenUIManager.h"
#include "platform/scene/ComponentCatalog.h"
#include "platform/ui/Image.h"

namespace ink {

void SingleConsumeView::Describe(TypeBuilder<SingleConsumeView>& type) {
    type.Link("img_icon", &SingleConsumeView::img_icon).Link("txt_count", &SingleConsumeView::txt_count);
}

void SingleConsumeView::InitView(const AwardData& award) {
    awardData = award;
    ShowIcon();
    ShowCount();
}

void SingleConsumeView::ShowIcon() {
    if (awardData.awardType != AwardType::None)
        OpenUIManager::SetIconImage(*img_icon, awardData.awardType, awardData.awardId);
}

// The minus sign is only text: a cost of 5 is stored as 5 and shown as -5.
void SingleConsumeView::ShowCount() { LanguageUtil::SetText(*txt_count, "-" + std::to_string(awardData.awardCount)); }

} // namespace ink
