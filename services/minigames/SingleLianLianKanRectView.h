#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace ink {

class LianLianKan;

/// What lies on one cell of the tile game.
struct SingleRectData {
    std::string imgName;
    bool isEmpty = true;
};

/// One cell of the tile game, which knows its neighbours.
class SingleLianLianKanRectView : public Component {
public:
    static void Describe(TypeBuilder<SingleLianLianKanRectView>& type);

    void Show(SingleRectData data);
    void SetChosen(bool chosen);
    /// Whether at most four straight runs through empty cells lead from here onto `target`.
    bool HasRouteTo(const SingleLianLianKanRectView& target) const;

    Handle<LianLianKan> parentView;
    SingleRectData rectData;
    Handle<SingleLianLianKanRectView> upView, downView, leftView, rightView;
    bool isChoosed = false;

private:
    void OnClick();

    /// The blank tile, and the picture on it.
    Handle<Image> face, img;
    /// Marks the chosen cell, even an empty one.
    Handle<Node> ring;
    std::string img_parentPath;
};

} // namespace ink
