/*
 * Switches the lower card between TheCreating and UploadingShow, and keeps the two paging buttons,
 * where they exist, showing opposite states. PageChange does the whole switch and works without
 * the buttons too.
 */
#include "progress/hud/UI2Panel.h"

#include "framework/panels/PanelMgr.h"
#include "platform/scene/ComponentCatalog.h"
#include "platform/ui/Button.h"
#include "publishing/serialhud/UploadingShow.h"
#include "writing/drafting/TheCreating.h"
#include "writing/serial/TheUpdatingBook.h"

namespace ink {

void UI2Panel::Describe(TypeBuilder<UI2Panel>& type) {
    type.OptionalLink("btn_pageToRight", &UI2Panel::btn_pageToRight)
        .OptionalLink("btn_pageToLeft", &UI2Panel::btn_pageToLeft);
}

void UI2Panel::OnOpenIng() {
    PanelBase::OnOpenIng();
    // Both links are optional, and the listeners are added only when both were found.
    if (!btn_pageToRight || !btn_pageToLeft)
        return;
    addBtnListener(
        btn_pageToRight, [this] { PageChange(true); }, true);
    addBtnListener(
        btn_pageToLeft, [this] { PageChange(false); }, true);
}

void UI2Panel::PageChange(bool toRight) {
    // Paging right needs a book in progress. The check comes before any change, so a refusal
    // leaves buttons and views as they were; paging left is not checked.
    if (toRight && TheUpdatingBook::BookInProgress() == nullptr) {
        PanelMgr::Instance->OpenFloatWindow("您还未创建书稿");
        return;
    }
    if (btn_pageToRight && btn_pageToLeft) {
        btn_pageToRight->GetNode().SetActive(!toRight);
        btn_pageToLeft->GetNode().SetActive(toRight);
    }
    TheCreating::S->CreatType(!toRight);
    if (toRight)
        UploadingShow::S->CreatUpload();
    else
        UploadingShow::S->HideUpload();
}

} // namespace ink
