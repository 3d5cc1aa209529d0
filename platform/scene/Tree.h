#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/base/Strings.h"
#include "platform/scene/Node.h"

namespace ink {

/// All nodes of a runtime: those of the current scene, and those that outlast it.
class Tree {
public:
    Node& SceneRoot() { return scene_; }
    Node& LastingRoot() { return lasting_; }
    /// In draw order.
    std::array<Node*, 2> Roots() { return {&scene_, &lasting_}; }

    /// The oldest active node whose path ends in `path`.
    Handle<Node> Find(std::string_view path) const;

    void SweepAtEndOfFrame(Node& node) { toSweep_.emplace_back(&node); }
    /// Deletes the nodes and components that were destroyed during the frame.
    void Sweep();

    /// Moves on with every change that could alter the picture on the screen.
    std::uint64_t Revision() const { return revision_; }
    void MarkChanged() { ++revision_; }

private:
    friend class Node;

    void Index(Node& node);
    void Unindex(Node& node);

    StringMap<std::vector<Node*>> byName_;
    std::vector<Handle<Node>> toSweep_;
    std::uint64_t revision_ = 1;
    Node scene_{*this, nullptr, ""};
    Node lasting_{*this, nullptr, ""};
};

} // namespace ink
