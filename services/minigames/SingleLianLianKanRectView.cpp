/*
 * Shows one cell of the tile board and searches for a route from it to another. A tap goes to the
 * parent board, which answers by marking cells, asking for a route and emptying a matched pair.
 * The search follows the neighbour links and reads the contents of the cells, so both must be up
 * to date.
 */
#include "services/minigames/SingleLianLianKanRectView.h"

#include "platform/scene/ComponentCatalog.h"
#include "platform/ui/Image.h"
#include "services/minigames/LianLianKan.h"

namespace ink {
namespace {

using View = SingleLianLianKanRectView;
using Direction = Handle<View> View::*;

constexpr int mostRuns = 4;
constexpr Color color_red = Color::FromBytes(255, 191, 191);
constexpr Color color_white = Color::FromBytes(255, 255, 255);

// Tries each straight line from a cell and, at every empty cell on it, starts afresh with one run
// fewer. Cells may be visited again; the falling count of runs is what ends the recursion. A route
// with two corners uses three runs.
bool Reaches(const View& from, const View& target, int runs) {
    if (runs == 0)
        return false;
    for (const Direction onward : {&View::upView, &View::downView, &View::leftView, &View::rightView}) {
        for (const View* cell = (from.*onward).Get(); cell != nullptr; cell = (cell->*onward).Get()) {
            // Tested before emptiness, because the target holds a tile itself and would otherwise
            // block its own route.
            if (cell == &target)
                return true;
            if (!cell->rectData.isEmpty)
                break;
            if (Reaches(*cell, target, runs - 1))
                return true;
        }
    }
    return false;
}

} // namespace

void SingleLianLianKanRectView::Describe(TypeBuilder<SingleLianLianKanRectView>& type) {
    type.Link("face", &View::face)
        .Link("img", &View::img)
        .Link("ring", &View::ring)
        .Value("img_parentPath", &View::img_parentPath)
        .Operation("OnClick", &View::OnClick);
}

void SingleLianLianKanRectView::Show(SingleRectData data) {
    rectData = std::move(data);
    face->GetNode().SetActive(!rectData.isEmpty);
    if (!rectData.isEmpty)
        img->SetPicture(img_parentPath + rectData.imgName);
}

void SingleLianLianKanRectView::SetChosen(bool chosen) {
    isChoosed = chosen;
    ring->SetActive(chosen);
    for (const Handle<Image>& part : {face, img})
        part->SetColor(chosen ? color_red : color_white);
}

bool SingleLianLianKanRectView::HasRouteTo(const SingleLianLianKanRectView& target) const {
    return Reaches(*this, target, mostRuns);
}

void SingleLianLianKanRectView::OnClick() { parentView->Choose(*this); }

} // namespace ink
