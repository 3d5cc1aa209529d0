/*
 * Shows a list of rewards, one grid entry for each, until either button closes the panel. Init
 * takes the type and the list from its arguments and fills the grid. Opening holds game time, and
 * closing empties the grid and lets time go again.
 */
#include "progress/bag/GetAwardPanel.h"

#include "framework/common/LanguageUtil.h"
#include "framework/panels/OpenUIManager.h"
#include "framework/panels/PanelMgr.h"
#include "platform/scene/ComponentCatalog.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace ink {

void GetAwardPanel::Describe(TypeBuilder<GetAwardPanel>& type) {
    type.Inherit<PanelBase>()
        .Link("trs_grid", &GetAwardPanel::trs_grid)
        .Link("obj_empty", &GetAwardPanel::obj_empty)
        .Link("btn_close", &GetAwardPanel::btn_close)
        .Link("btn_emptyClose", &GetAwardPanel::btn_emptyClose)
        .TemplatePath("pre_itemView", &GetAwardPanel::pre_itemView);
}

void GetAwardPanel::Init(const PanelArgs& args) {
    curAwardType = ArgumentAt<AwardType>(args, 0);
    awardList = ArgumentAt<std::vector<AwardData>>(args, 1);
    for (const Handle<Button>& button : {btn_close, btn_emptyClose})
        addBtnListener(
            button, [this] { Close(); }, true);
    InitShow();
}

void GetAwardPanel::OnOpenIng() {
    PanelBase::OnOpenIng();
    // This is a count, so it has to be matched by the decrease in OnCloseIng.
    PanelMgr::Instance->AddBlockTimeFlowCount();
}

void GetAwardPanel::OnCloseIng() {
    Clear();
    PanelMgr::Instance->DecreaseBlockTimeFlowCount();
}

void GetAwardPanel::Clear() {
    awardList.clear();
    // InitShow adds to what the grid holds, so entries left here would stand beside the next ones.
    trs_grid->DestroyChildren();
}

void GetAwardPanel::InitShow() {
    const bool showsItems = curAwardType == AwardType::Item && !awardList.empty();
    obj_empty->SetActive(!showsItems);
    if (!showsItems)
        return;
    for (const AwardData& award : awardList) {
        // The template must hold an image "icon" and a label "txt_count", which are looked up by
        // name.
        const Node& entry = Instantiate(pre_itemView, *trs_grid);
        OpenUIManager::SetIconImage(*entry.Find<Image>("icon"), IconType::Item, award.awardId);
        LanguageUtil::SetText(*entry.Find<Label>("txt_count"), std::to_string(award.awardCount));
    }
}

void GetAwardPanel::Close() { PanelMgr::Instance->ClosePanel(*this); }

} // namespace ink
