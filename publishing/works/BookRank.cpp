/*
 * Opens a window and writes the head of the list from Rank into a single label, in the order in
 * which Rank gives the books.
 */
#include "publishing/works/BookRank.h"

#include <fmt/format.h>

#include "framework/panels/PanelMgr.h"
#include "framework/ui/UIUtil.h"
#include "platform/scene/ComponentCatalog.h"
#include "platform/ui/Label.h"

namespace ink {

void BookRank::Describe(TypeBuilder<BookRank>& type) { type.TemplatePath("Rankpre", &BookRank::Rankpre); }

void BookRank::Creat() {
    window_ = &UIUtil::InstantiateStretched(Rankpre, *PanelMgr::Instance->GetPanelParent());
    MakeList();
}

void BookRank::MakeList() {
    constexpr std::size_t lineCount = 20;
    const std::vector<Book_Ms> books = Rank::S->Books();
    // All twenty lines exist from the start, so with fewer books the rest stay empty and the text
    // keeps its number of lines.
    std::vector<std::string> lines(lineCount);
    for (std::size_t i = 0; i < std::min(lineCount, books.size()); ++i)
        lines[i] = fmt::format("{}.《{}》", i + 1, books[i].name);
    window_->Find<Label>("Ranklist")->SetText(fmt::to_string(fmt::join(lines, "\n")));
}

void BookRank::Close() {
    // Close may be called before any window was opened.
    if (window_)
        window_->Destroy();
}

} // namespace ink
