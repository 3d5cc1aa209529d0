/*
 * Shows one stack of items and opens its tooltip. SetItemData only stores the values, so InitView
 * has to follow it for the cell to change.
 */
#include "progress/bag/ItemView.h"

#include <limits>

#include "RoleInfo.pb.h"
#include "framework/common/LanguageUtil.h"
#include "framework/panels/OpenUIManager.h"
#include "framework/panels/PanelMgr.h"
#include "framework/popups/TipsPanel.h"
#include "platform/scene/ComponentCatalog.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace ink {

void ItemView::Describe(TypeBuilder<ItemView>& type) {
    type.Link("img_icon", &ItemView::img_icon).Link("txt_count", &ItemView::txt_count).Link("btn", &ItemView::btn);
}

void ItemView::SetItemData(const RoleData::ItemData& itemData) {
    settingId_ = itemData.settingid();
    // KnapsackPanel compares this id to tell whether the cell still stands for the same stack.
    onlyId_ = itemData.onlyid();
    count_ = itemData.count();
}

void ItemView::InitView() {
    ShowIcon();
    ShowCount();
    addBtnListener(
        btn, [this] { ShowTips(); }, true);
}

void ItemView::ShowIcon() { OpenUIManager::SetIconImage(*img_icon, IconType::Item, settingId_); }

void ItemView::ShowCount() {
    // The count is unsigned but is shown through a signed number: 2^63 would turn negative, so it
    // stops at 2^63 - 1.
    const auto count = std::min<std::uint64_t>(count_, std::numeric_limits<std::int64_t>::max());
    LanguageUtil::SetText(*txt_count, UIUtil::ShowBigCount(static_cast<std::int64_t>(count)));
}

void ItemView::ShowTips() {
    PanelMgr::Instance->OpenTips({.awardType = AwardType::Item, .awardId = settingId_}, GetNode().WorldPosition());
}

} // namespace ink
