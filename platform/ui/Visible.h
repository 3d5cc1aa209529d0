#pragma once

#include "platform/scene/Runtime.h"

namespace ink {

template <class Visit> void ForEachVisible(const Node& parent, const Placement& place, const Rect& clip, Visit& visit) {
    for (int i = 0; i < parent.ChildCount(); ++i) {
        Node& node = parent.Child(i);
        if (!node.IsActiveInScene())
            continue;
        const Placement placement = node.PlaceWithin(place);
        visit(node, placement, clip);
        ForEachVisible(node, placement, node.clipsChildren ? clip.Intersection(placement.OnCanvas()) : clip, visit);
    }
}

/// Lays the scene out and calls visit(node, placement, clip) for each active node, in draw order.
template <class Visit> void ForEachVisible(Runtime& runtime, Visit visit) {
    runtime.LayOut();
    for (const Node* root : runtime.GetTree().Roots())
        ForEachVisible(*root, Placement(), wholeCanvas, visit);
}

} // namespace ink
