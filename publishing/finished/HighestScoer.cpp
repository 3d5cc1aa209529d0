#include "publishing/finished/HighestScoer.h"

#include <algorithm>

#include "framework/confirm/Event.h"
#include "framework/sound/AuditionManage.h"
#include "framework/ui/UIUtil.h"
#include "platform/scene/ComponentCatalog.h"
#include "platform/ui/Label.h"
#include "publishing/finished/FinshBook.h"

namespace ink {
namespace {

/// Moves up the bottom edge of a node that is placed from the top left of its parent.
void RaiseBottom(Node& node, float by) { node.SetOffsets(node.OffsetMin() + Vec2{0, by}, node.OffsetMax()); }

/// The window is drawn for a full table. A shorter one gives back the room below its last line, and an empty one
/// keeps enough for the words that say so.
void FitToTheTable(const Node& window, const Label& table) {
    constexpr float leastHeight = 80;
    const float spare = std::max(0.0F, table.GetNode().Size().y - std::max(table.PreferredHeight(), leastHeight));
    for (const char* part : {"Highlist/Text", "Highlist/Board", "Highlist/NoScores"})
        RaiseBottom(*window.Find(part), spare);
    Node& sheet = *window.Find("Highlist");
    sheet.SetSize(sheet.Size() - Vec2{0, spare});
}

} // namespace

void HighestScoer::Describe(TypeBuilder<HighestScoer>& type) {
    type.TemplatePath("List", &HighestScoer::List).Operation("Creat", &HighestScoer::Creat);
}

void HighestScoer::Creat() {
    if (!GetList())
        return;
    Paixu();
    std::string lines;
    for (const HigestScoer& entry : higelist)
        lines += entry.Name + ':' + ScoreText(entry.Scoer) + "分\n";
    const Node& window = UIUtil::InstantiateStretched(List, *GetNode().Parent());
    const Handle<Label> table = window.Find<Label>("Highlist/Text");
    table->SetText(lines);
    window.Find("NoScores")->SetActive(higelist.empty());
    FitToTheTable(window, *table);
}

bool HighestScoer::GetList() {
    const std::optional<std::vector<HigestScoer>> stored = FinshBook::SList();
    if (stored)
        higelist = *stored;
    return stored.has_value();
}

void HighestScoer::Paixu() { std::ranges::stable_sort(higelist, std::greater(), &HigestScoer::Scoer); }

std::string HighestScoer::ScoreText(int score) const { return Old::Event::NumShow(score); }

void HighestScoerPanel::Describe(TypeBuilder<HighestScoerPanel>& type) { type.Inherit<HighestScoer>(); }

void HighestScoerPanel::Creat() {
    AuditionManage::PlayClick();
    HighestScoer::Creat();
}

std::string HighestScoerPanel::ScoreText(int score) const { return UIUtil::ShowBigCount(score); }

} // namespace ink
