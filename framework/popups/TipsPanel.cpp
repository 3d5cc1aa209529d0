/*
 * Fills a tooltip with the caller's text or with the name, description and icon of an award, fits
 * its height to the text and places it on the screen. Init stores the data and the point before
 * OnOpenIng uses them. The steps there depend on each other: the height needs the text, and the
 * position needs the final size.
 */
#include "framework/popups/TipsPanel.h"

#include "framework/common/LanguageUtil.h"
#include "framework/panels/OpenUIManager.h"
#include "framework/tables/DataTable.h"
#include "platform/scene/ComponentCatalog.h"
#include "platform/ui/Image.h"

namespace ink {
namespace {

constexpr float heightAroundText = 21;

} // namespace

void TipsPanel::Describe(TypeBuilder<TipsPanel>& type) {
    type.Inherit<EmptyClosePanel>()
        .Link("subject", &TipsPanel::subject)
        .Link("txt_name", &TipsPanel::txt_name)
        .Link("txt_des", &TipsPanel::txt_des)
        .Link("img_icon", &TipsPanel::img_icon);
}

void TipsPanel::Init(const PanelArgs& args) {
    tipsData = ArgumentAt<TipsData>(args, 0);
    contentPos = ArgumentAt<Vec2>(args, 1);
}

void TipsPanel::OnOpenIng() {
    Log::Info("该tips的contentPos的y坐标为{}", contentPos.y);
    Fill();
    trans_content->SetScale(1);
    trans_content->SetSize({trans_content->Size().x, txt_des->PreferredHeight() + heightAroundText});
    ShowPos();
    EmptyClosePanel::OnOpenIng();
}

void TipsPanel::Fill() {
    // A pooled tooltip would otherwise put the last item's name and icon beside a text that has nothing to do with it.
    const bool customised = tipsData.tipsType == TipsType::Customize;
    subject->SetActive(!customised);
    Node& description = txt_des->GetNode();
    // The right offset is the margin negated, so -10 gives a margin of 10. The same value is
    // written back below, so filling the panel again reads the same margin.
    const float margin = -description.OffsetMax().x;
    description.SetOffsets({customised ? margin : subject->Size().x, 0}, {-margin, 0});

    if (customised)
        LanguageUtil::SetText(*txt_des, tipsData.customizeContent);
    else if (tipsData.awardType == AwardType::Item)
        ShowRow(DataTable::FindItemSetting(tipsData.awardId));
    else if (tipsData.awardType == AwardType::Property)
        ShowRow(DataTable::FindPropertySetting(tipsData.awardId));
}

template <class Row> void TipsPanel::ShowRow(const Row* row) {
    // Without a row both labels keep their text, but the icon is still set from the award type and
    // id.
    if (row != nullptr) {
        LanguageUtil::SetText(*txt_name, row->name);
        LanguageUtil::SetText(*txt_des, row->des);
    }
    OpenUIManager::SetIconImage(*img_icon, tipsData.awardType, tipsData.awardId);
}

void TipsPanel::ShowPos() {
    // Moves to the wanted point first, so that the bounds show which edges the box would touch.
    // The corrections treat the position as the middle of the box's top edge: with the screen's
    // left edge at -9, a box 4 wide goes to x = -7.
    trans_content->SetWorldPosition(contentPos);
    const WorldRect screen{ViewportToWorld({0, 0}), ViewportToWorld({1, 1})};
    const WorldRect box = trans_content->WorldBounds();
    const Vec2 size = box.topRight - box.bottomLeft;

    Vec2 position = contentPos;
    if (box.topRight.y >= screen.topRight.y) {
        Log::Info("到达上边界");
        position.y = screen.topRight.y;
    }
    if (box.bottomLeft.y <= screen.bottomLeft.y) {
        Log::Info("到达下边界");
        Log::Info("原来的pos是{}", position.y);
        position.y = screen.bottomLeft.y + size.y;
        Log::Info("新的pos是{}", position.y);
    }
    if (box.bottomLeft.x <= screen.bottomLeft.x) {
        Log::Info("到达左边界");
        position.x = screen.bottomLeft.x + size.x * 0.5F;
    }
    if (box.topRight.x >= screen.topRight.x) {
        Log::Info("到达右边界");
        position.x = screen.topRight.x - size.x * 0.5F;
    }
    trans_content->SetWorldPosition(position);
}

} // namespace ink
