#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "services/minigames/SingleLianLianKanRectView.h"

namespace ink {

/// The tile-linking game: two equal tiles leave the board when a route of few turns joins them through empty cells.
class LianLianKan : public Component {
public:
    static constexpr int rows = 12;
    static constexpr int columns = 10;

    /// Opens a new game in a window of its own. A button does so with click="CloseCreat.OpenLianLianKan".
    static void Open();

    static void Describe(TypeBuilder<LianLianKan>& type);
    void OnFirstFrame() override;

    void Choose(SingleLianLianKanRectView& cell);

    /// Row by row from the bottom left.
    std::vector<Handle<SingleLianLianKanRectView>> generatedViewList;

private:
    void Deal();
    void BuildBoard();
    void LinkNeighbours();

    /// Where the bottom left cell lies.
    Handle<Node> startPos;
    float distance = 50;
    Handle<Node> rectParent;
    Handle<Node> obj_cleared;
    /// The names of the ten pictures.
    std::vector<std::string> pictures;
    std::vector<SingleRectData> allMeaningRectDataList;
    Handle<SingleLianLianKanRectView> choosedView;
};

} // namespace ink
