/*
 * Opens a window on the income of the book in progress and fills its labels once, so amounts that
 * change later do not appear until CreatList runs again.
 */
#include "publishing/serialhud/ShouruList.h"

#include "framework/ui/UIUtil.h"
#include "platform/scene/ComponentCatalog.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Label.h"
#include "writing/catalogue/BookCover.h"
#include "writing/serial/TheUpdatingBook.h"

namespace ink {

namespace {

// Only an amount of exactly 0 gives way to the caller's words. The three rows need different ones:
// no contract for the chapter pay, not on sale for the revenue share, and a plain 0元 for the
// total.
std::string AmountText(std::int64_t amount, const char* whenNothing) {
    return amount != 0 ? UIUtil::ShowBigCount(amount) + "元" : whenNothing;
}

} // namespace

void ShouruList::Describe(TypeBuilder<ShouruList>& type) { type.TemplatePath("Shouru", &ShouruList::Shouru); }

void ShouruList::CreatList() {
    using enum TheUpdateingBookItem::Income;
    const TheUpdateingBookItem& book = TheUpdatingBook::CurrentBook();
    const Node& list = UIUtil::InstantiateStretched(Shouru, *FindInScene("Event2"));
    UIUtil::PanelScale(*list.Find("ShourI"));
    list.GetBelow<BookCover>()->Show(book.Typetext, book.Themetext);
    list.Find<Label>("S_Name")->SetText("《" + book.Name + "》");
    list.Find<Label>("S_U/t")->SetText(AmountText(book.Shourus[ChapterPay], "未签约"));
    list.Find<Label>("S_F/t")->SetText(AmountText(book.Shourus[RevenueShare], "未上架"));
    list.Find<Label>("S_Total/t")->SetText(AmountText(book.Shourus[TotalIncome], "0元"));
}

} // namespace ink
