#pragma once

#include <vector>

#include "platform/scene/Node.h"

namespace ink {

/// Lines up the active children of its node, each at its own size, and can size the node to its children or label.
/// A child that fills the node, such as a background, is left where it is.
class Layout : public Component {
public:
    static void Describe(TypeBuilder<Layout>& type);
    void Apply();

private:
    enum class Flow { None, Row, Column, Grid };

    /// A row of children and the room it takes.
    struct Line {
        std::vector<Node*> nodes;
        Vec2 extent;
    };

    std::vector<Line> Lines() const;
    void Fit(Vec2 content);

    Flow flow_ = Flow::None;
    Vec2 spacing_;
    Margins padding_;
    /// Where spare room goes: from 0 (children at the left, top) to 1 (right, bottom).
    Vec2 gravity_;
    bool fitsWidth_ = false;
    bool fitsHeight_ = false;
};

/// Applies every layout in the active part of a branch, innermost first.
void Arrange(Node& node);

} // namespace ink
