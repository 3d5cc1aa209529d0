/*
 * Sizes and places nodes by their content. Arrange works from the leaves of the active branch
 * upwards, so that a layout reads children whose own sizes are settled. Apply groups the children
 * into lines, lets Fit resize the node around them, then spreads the room that is left by gravity.
 * Without a flow it fits the node to its label instead. A scroll view on the node is clamped last.
 */
#include "platform/ui/Layout.h"

#include "platform/scene/ComponentCatalog.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"

namespace ink {

void Layout::Describe(TypeBuilder<Layout>& type) {
    type.Value("padding", &Layout::padding_).Value("gravity", &Layout::gravity_);
    type.Field([](Layout& layout, FieldBinder& binder) {
        static const StringMap<Flow> flows{
            {"", Flow::None}, {"row", Flow::Row}, {"column", Flow::Column}, {"grid", Flow::Grid}};
        const auto flow = binder.Get<std::string>("layout", {});
        const auto fit = binder.Get<std::string>("fit", {});
        layout.fitsWidth_ = fit == "width" || fit == "both";
        layout.fitsHeight_ = fit == "height" || fit == "both";
        if (!flows.contains(flow) || (!fit.empty() && !layout.fitsWidth_ && !layout.fitsHeight_))
            binder.Element().Fail("unknown layout or fit");
        layout.flow_ = flows.at(flow);
        layout.spacing_.x = binder.Get("spacing", 0.0F);
        layout.spacing_.y = binder.Get("rowSpacing", layout.spacing_.x);
    });
}

void Layout::Apply() {
    Node& node = GetNode();
    if (flow_ == Flow::None) {
        // The width comes first, because the height of a wrapped text depends on it.
        if (const Handle<Label> label = node.Get<Label>()) {
            // The first call keeps the height, as Fit adds back the padding that is taken off
            // here; the second measures the height at the new width.
            Fit({label->PreferredWidth(), node.Size().y - padding_.top - padding_.bottom});
            Fit({label->PreferredWidth(), label->PreferredHeight()});
        }
        return;
    }

    const std::vector<Line> lines = Lines();
    Vec2 content;
    for (const Line& line : lines)
        content = {std::max(content.x, line.extent.x), content.y + line.extent.y + spacing_.y};
    content.y -= lines.empty() ? 0 : spacing_.y;
    Fit(content);

    const Vec2 size = node.Size();
    const Vec2 room = size - Vec2{padding_.left + padding_.right, padding_.top + padding_.bottom};
    // Positions count from the node's pivot with y upwards: a node of 200 by 100 with its pivot in
    // the middle has its top left at (-100, 50).
    const Vec2 topLeft = size * (Vec2{0, 1} - node.Pivot());
    // With a height of 100, padding of 10 at both ends, content of 50 and a gravity of 0.5, the
    // lines start 10 + 30 * 0.5 = 25 below the top edge.
    float top = padding_.top + (room.y - content.y) * gravity_.y;
    for (const Line& line : lines) {
        // The last row of a grid stays in the columns of the others.
        float left = padding_.left + (room.x - (flow_ == Flow::Grid ? content.x : line.extent.x)) * gravity_.x;
        for (Node* child : line.nodes) {
            const Vec2 childSize = child->Size();
            const Vec2 corner{left, -top - (line.extent.y - childSize.y) * gravity_.y};
            // The last term leads from the child's top left corner to its pivot, the point that is
            // set.
            child->SetLocalPosition(topLeft + corner + childSize * (child->Pivot() - Vec2{0, 1}));
            left += childSize.x + spacing_.x;
        }
        top += line.extent.y + spacing_.y;
    }
}

std::vector<Layout::Line> Layout::Lines() const {
    const float width = GetNode().Size().x - padding_.left - padding_.right;
    std::vector<Line> lines;
    for (Node* child : GetNode().Children()) {
        if (!child->IsActiveInScene() || child->FillsParent())
            continue;
        const Vec2 size = child->Size();
        // Cells of 60 with gaps of 10 in a width of 200 come to 60, 130 and 200; a fourth would
        // need 270 and starts a new line. A line begins at minus one gap, which its first child
        // cancels.
        if (lines.empty() || flow_ == Flow::Column ||
            (flow_ == Flow::Grid && lines.back().extent.x + spacing_.x + size.x > width + 0.5F))
            lines.push_back({{}, {-spacing_.x, 0}});
        Line& line = lines.back();
        line.nodes.push_back(child);
        line.extent = {line.extent.x + spacing_.x + size.x, std::max(line.extent.y, size.y)};
    }
    return lines;
}

void Layout::Fit(Vec2 content) {
    if (!fitsWidth_ && !fitsHeight_)
        return;
    const Vec2 size = GetNode().Size();
    GetNode().SetSize({fitsWidth_ ? content.x + padding_.left + padding_.right : size.x,
                       fitsHeight_ ? content.y + padding_.top + padding_.bottom : size.y});
}

void Arrange(Node& node) {
    for (int i = 0; i < node.ChildCount(); ++i)
        if (node.Child(i).IsActiveInScene())
            Arrange(node.Child(i));
    if (const Handle<Layout> layout = node.Get<Layout>())
        layout->Apply();
    // The content may have shrunk.
    if (const Handle<ScrollView> view = node.Get<ScrollView>())
        view->ScrollTo(view->Offset());
}

} // namespace ink
