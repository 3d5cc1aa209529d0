/*
 * Deals a shuffled board of tiles and clears them in pairs. The first frame builds it in a fixed
 * order: dealing fills the tile list, the board takes its tiles from that list, and the neighbour
 * links need the finished list of cells. From then on a tapped cell calls Choose, which remembers
 * the first cell and judges the pair at the second.
 */
#include "services/minigames/LianLianKan.h"

#include <algorithm>

#include "framework/ui/UIUtil.h"
#include "platform/device/Device.h"
#include "platform/scene/ComponentCatalog.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TemplateName.h"

namespace ink {
namespace {

const TemplateName gameTemplate{"SmallGame/LianLianKan"};
const TemplateName cellTemplate{"SmallGame/trans_singleRect"};

// With ten pictures this gives 80 tiles, just what the (12 - 2) * (10 - 2) inner cells hold. It
// must stay even, or a picture would keep a tile without a partner.
constexpr std::size_t tilesPerPicture = 8;

/// The outer ring of cells is left empty, for routes around the tiles.
bool IsBorder(int row, int column) {
    return row == 0 || row == LianLianKan::rows - 1 || column == 0 || column == LianLianKan::columns - 1;
}

} // namespace

void LianLianKan::Open() { UIUtil::InstantiateStretched(gameTemplate, *FindInScene("Event2")); }

void LianLianKan::Describe(TypeBuilder<LianLianKan>& type) {
    type.Link("startPos", &LianLianKan::startPos)
        .Link("rectParent", &LianLianKan::rectParent)
        .Link("obj_cleared", &LianLianKan::obj_cleared)
        .Value("pictures", &LianLianKan::pictures);
}

void LianLianKan::OnFirstFrame() {
    Deal();
    BuildBoard();
    LinkNeighbours();
}

void LianLianKan::Choose(SingleLianLianKanRectView& cell) {
    if (!choosedView) {
        choosedView = &cell;
        cell.SetChosen(true);
        return;
    }
    // The choice is cleared before the pair is judged, so the second tap ends the round whether or
    // not the tiles match.
    SingleLianLianKanRectView& first = *std::exchange(choosedView, nullptr);
    first.SetChosen(false);
    // Tapping the chosen cell again merely drops the choice, as a cell makes no pair with itself.
    const bool isPair = &first != &cell && !cell.rectData.isEmpty && first.rectData.imgName == cell.rectData.imgName;
    if (!isPair || !first.HasRouteTo(cell))
        return;
    first.Show({});
    cell.Show({});
    obj_cleared->SetActive(
        std::ranges::all_of(generatedViewList, [](const auto& each) { return each->rectData.isEmpty; }));
}

void LianLianKan::Deal() {
    std::vector<SingleRectData>& tiles = allMeaningRectDataList;
    for (const std::string& picture : pictures)
        tiles.insert(tiles.end(), tilesPerPicture, {picture, false});
    // A Fisher-Yates shuffle from the back. The upper bound is left out of the draw, so last + 1
    // lets a tile stay where it is.
    for (int last = static_cast<int>(tiles.size()) - 1; last >= 0; --last)
        std::iter_swap(tiles.begin() + last, tiles.begin() + RandomInt(0, last + 1));
}

void LianLianKan::BuildBoard() {
    std::size_t dealt = 0;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            Node& node = Instantiate(cellTemplate, *rectParent);
            node.SetName(std::to_string(row * columns + column + 1));
            node.SetLocalPosition(startPos->LocalPosition() +
                                  Vec2{static_cast<float>(column), static_cast<float>(row)} * distance);
            const Handle<SingleLianLianKanRectView> cell = node.Get<SingleLianLianKanRectView>();
            cell->parentView = this;
            // Border cells take nothing from the deal. at() throws if the pictures gave fewer
            // tiles than there are inner cells.
            cell->Show(IsBorder(row, column) ? SingleRectData() : allMeaningRectDataList.at(dealt++));
            generatedViewList.push_back(cell);
        }
    }
    allMeaningRectDataList.clear();
}

void LianLianKan::LinkNeighbours() {
    const auto cellAt = [this](int row, int column) -> Handle<SingleLianLianKanRectView> {
        if (row < 0 || row >= rows || column < 0 || column >= columns)
            return nullptr;
        // The cells lie row by row, so row 2, column 3 is entry 2 * 10 + 3 = 23.
        return *std::next(generatedViewList.begin(), static_cast<std::ptrdiff_t>(row) * columns + column);
    };
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            SingleLianLianKanRectView& cell = *cellAt(row, column);
            cell.upView = cellAt(row + 1, column);
            cell.downView = cellAt(row - 1, column);
            cell.leftView = cellAt(row, column - 1);
            cell.rightView = cellAt(row, column + 1);
        }
    }
}

} // namespace ink
