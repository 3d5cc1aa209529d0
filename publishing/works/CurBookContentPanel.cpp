/*
 * Lets the player leaf through chapters of a text taken from one fixed table row. The book in
 * progress supplies none of the words; its chapter count only limits how far the pages go. Opening
 * loads the pages, jumps to the newest one and blocks the flow of time until the panel closes.
 * Each turn of a page runs through ShowContent, which also renews the height and the arrows.
 */
#include "publishing/works/CurBookContentPanel.h"

#include "framework/panels/PanelMgr.h"
#include "framework/tables/DataTable.h"
#include "platform/base/Strings.h"
#include "platform/scene/ComponentCatalog.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "writing/serial/TheUpdatingBook.h"

namespace ink {

void CurBookContentPanel::Open() {
    // Without a book there is no chapter to show, so the panel does not open at all.
    if (TheUpdatingBook::BookInProgress() == nullptr)
        return;
    PanelMgr& panels = *PanelMgr::Instance;
    panels.OpenPanelByType<CurBookContentPanel>(ObjectPoolSingle::CurBookContentPanel, panels.GetPanelParent());
}

void CurBookContentPanel::Describe(TypeBuilder<CurBookContentPanel>& type) {
    type.Inherit<PanelBase>()
        .Link("btn_emptyClose", &CurBookContentPanel::btn_emptyClose)
        .Link("btn_close", &CurBookContentPanel::btn_close)
        .Link("btn_left", &CurBookContentPanel::btn_left)
        .Link("btn_right", &CurBookContentPanel::btn_right)
        .Link("trans_txtBg", &CurBookContentPanel::trans_txtBg)
        .Link("txt_curContent", &CurBookContentPanel::txt_curContent)
        .Link("txt_label", &CurBookContentPanel::txt_label);
}

void CurBookContentPanel::Init(const PanelArgs& /*args*/) {
    constexpr int specialBookId = 10001;
    const SpecialBookSetting* story = DataTable::FindSpecialBookSetting(specialBookId);
    // Each "|" in the story starts a new page. If the row is missing, the fallback sentence makes
    // a single page.
    contentArr = Split(story != nullptr ? story->content : Cell("这一章还是空白的。"), '|');
}

void CurBookContentPanel::OnOpenIng() {
    // The block is a count, so each opening must be matched by the decrease in OnCloseIng, or time
    // stays blocked.
    PanelMgr::Instance->AddBlockTimeFlowCount();
    RegisterBtnClick();
    InitShow();
    PanelBase::OnOpenIng();
}

void CurBookContentPanel::OnCloseIng() { PanelMgr::Instance->DecreaseBlockTimeFlowCount(); }

void CurBookContentPanel::RegisterBtnClick() {
    addBtnListener(btn_left, std::bind_front(&CurBookContentPanel::ShowForPage, this), true);
    addBtnListener(btn_right, std::bind_front(&CurBookContentPanel::ShowNextPage, this), true);
    const auto close = [this] { Closed(); };
    addBtnListener(btn_emptyClose, close, true);
    addBtnListener(btn_close, close, true);
}

void CurBookContentPanel::InitShow() {
    if (LastPage() >= 0)
        curShowChapterIndex = LastPage();
    ShowContent(curShowChapterIndex);
}

int CurBookContentPanel::LastPage() const {
    const TheUpdateingBookItem* book = TheUpdatingBook::BookInProgress();
    // The smaller of chapters and pages decides, less one for the index. With 5 pages, 3 chapters
    // give 2 and 9 chapters give 4; no book or no chapter gives -1, which means that there is no
    // page.
    return std::min(book != nullptr ? std::max(0, book->Chapter) : 0, static_cast<int>(contentArr.size())) - 1;
}

void CurBookContentPanel::ShowNextPage() {
    // LastPage is worked out anew at each press, so a chapter finished in the meantime can be
    // reached.
    if (curShowChapterIndex < LastPage())
        ++curShowChapterIndex;
    ShowContent(curShowChapterIndex);
}

void CurBookContentPanel::ShowForPage() {
    if (curShowChapterIndex > 0)
        --curShowChapterIndex;
    ShowContent(curShowChapterIndex);
}

void CurBookContentPanel::ShowContent(int index) {
    if (index < 0)
        return;
    txt_curContent->SetText(contentArr.at(static_cast<std::size_t>(index)));
    // The height is measured from the text, so the text has to be set first.
    SetHeight();
    PageShow();
}

void CurBookContentPanel::SetHeight() {
    constexpr float margins = 21;
    trans_txtBg->SetSize({trans_txtBg->Size().x, txt_curContent->PreferredHeight() + margins});
}

void CurBookContentPanel::PageShow() {
    btn_left->GetNode().SetActive(curShowChapterIndex > 0);
    btn_right->GetNode().SetActive(curShowChapterIndex < LastPage());
    // The index starts at 0 and the chapters at 1, so index 0 is headed as the first chapter.
    txt_label->SetText("第" + UIUtil::ChangeArabicToChinese(curShowChapterIndex + 1) + "章");
}

} // namespace ink
