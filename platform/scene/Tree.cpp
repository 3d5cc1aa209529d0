/*
 * Looks nodes up through an index by name and deletes destroyed ones in batches.
 */
#include "platform/scene/Tree.h"

namespace ink {

// For "House/Door" only the nodes named "Door" are compared with the whole path.
Handle<Node> Tree::Find(std::string_view path) const {
    const auto named = byName_.find(path.substr(path.rfind('/') + 1));
    if (named == byName_.end())
        return nullptr;
    for (Node* node : named->second)
        if (node->IsActiveInScene() && node->PathEndsWith(path))
            return node;
    return nullptr;
}

void Tree::Sweep() {
    // An OnDestroy may destroy more.
    while (!toSweep_.empty())
        for (const Handle<Node>& node : std::exchange(toSweep_, {}))
            if (node)
                node->Sweep();
}

void Tree::Index(Node& node) { byName_[node.Name()].push_back(&node); }

// The node must still bear the name it was indexed under.
void Tree::Unindex(Node& node) { std::erase(byName_[node.Name()], &node); }

} // namespace ink
