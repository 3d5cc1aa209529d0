#include "publishing/finished/HighestScoer.h"

#include <algorithm>

#include "framework/confirm/Event.h"
#include "framework/sound/AuditionManage.h"
#include "framework/ui/UIUtil.h"
#include "platform/scene/ComponentCatalog.h"
#include "platform/ui/Label.h"
#include "publishing/finished/FinshBook.h"

namespace ink {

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
    window.Find<Label>("Highlist/Text")->SetText(lines);
    window.Find("NoScores")->SetActive(higelist.empty());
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
