#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/base/Geometry.h"
#include "platform/scene/Component.h"

namespace ink {

class Tree;

/// Where a node ends up on the screen.
struct Placement {
    /// The pivot, in canvas units from the middle of the screen with y growing upwards.
    Vec2 origin;
    Vec2 scale{1, 1};
    Vec2 size = canvasSize;
    Vec2 pivot{0.5F, 0.5F};

    Rect OnCanvas() const;
};

/// One object of the scene: a name, a rectangle anchored in its parent's, components and children. Later children
/// are drawn over earlier ones. All positions here have y growing upwards.
class Node final : public Object {
public:
    Node(Tree& tree, Node* parent, std::string name);
    ~Node() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name);
    /// The names from the top of the scene down to this node, joined by "/".
    std::string Path() const;
    bool PathEndsWith(std::string_view path) const;

    /// The node's own switch; IsActiveInScene also looks at its ancestors.
    bool IsActive() const { return switchedOn_; }
    bool IsActiveInScene() const { return activeInScene_; }
    void SetActive(bool active);
    /// The node stops running and being found at once; it leaves its parent, and its handles die, when the frame ends.
    void Destroy();
    bool IsBeingDestroyed() const { return doomed_; }
    /// Moves the node to the top of the tree, where scene loads leave it alone and it is drawn over the scene.
    void KeepAcrossScenes();

    /// Nothing for a node at the top of the scene.
    Handle<Node> Parent() const;
    /// Becomes the last child, keeping its anchors, position, size and scale.
    void SetParent(Node& parent);
    bool IsWithin(const Node& ancestor) const;
    /// An empty node that fills this one.
    Node& AddChild(std::string name);
    int ChildCount() const { return static_cast<int>(children_.size()); }
    Node& Child(int index) const { return *children_.at(static_cast<std::size_t>(index)); }
    /// A copy, so the children may be moved while it is walked.
    std::vector<Node*> Children() const;
    void DestroyChildren();
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void MoveToBack() { SetSiblingIndex(0); }
    void MoveToFront() { SetSiblingIndex(parent_->ChildCount() - 1); }

    /// The nearest descendant, active or not, whose path ends in `path`.
    Handle<Node> Find(std::string_view path) const;
    template <class T> Handle<T> Find(std::string_view path) const {
        const Handle<Node> found = Find(path);
        return found ? found->Get<T>() : nullptr;
    }

    template <class T> Handle<T> Get() const {
        for (const auto& component : components_)
            if (auto* match = dynamic_cast<T*>(component.get()))
                return match;
        return nullptr;
    }
    /// On this node or the nearest ancestor that has one.
    template <class T> Handle<T> GetAbove() const {
        const Handle<T> own = Get<T>();
        return own || parent_ == nullptr ? own : parent_->GetAbove<T>();
    }
    /// On this node or, depth first, below it.
    template <class T> Handle<T> GetBelow() const {
        Handle<T> found = Get<T>();
        for (auto child = children_.begin(); !found && child != children_.end(); ++child)
            found = (*child)->template GetBelow<T>();
        return found;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    template <class T> T& Add() {
        T& component = Attach<T>();
        CreateComponents();
        return component;
    }
    /// Adds a component that sleeps until CreateComponents, so that its fields can be set first.
    template <class T> T& Attach() {
        using Inherited = void (Component::*)();
        return static_cast<T&>(Attach(std::make_unique<T>(), {!std::is_same_v<decltype(&T::OnFirstFrame), Inherited>,
                                                              !std::is_same_v<decltype(&T::OnFrame), Inherited>,
                                                              !std::is_same_v<decltype(&T::OnMotion), Inherited>,
                                                              !std::is_same_v<decltype(&T::OnAfterFrame), Inherited>}));
    }
    /// Runs OnCreate on the sleeping components of this node and its descendants.
    void CreateComponents();

    /// The anchors are two corners within the parent, each from (0, 0) at its bottom left to (1, 1) at its top right.
    void SetAnchors(Vec2 min, Vec2 max);
    bool FillsParent() const { return anchorMin_ == Vec2{0, 0} && anchorMax_ == Vec2{1, 1}; }
    Vec2 Pivot() const { return pivot_; }
    void SetPivot(Vec2 pivot) { Change(pivot_, pivot); }
    /// The pivot, measured from the anchors.
    Vec2 AnchoredPosition() const { return position_; }
    void SetAnchoredPosition(Vec2 position) { Change(position_, position); }
    /// The pivot, measured from the parent's pivot.
    Vec2 LocalPosition() const;
    void SetLocalPosition(Vec2 position);
    Vec2 Size() const;
    void SetSize(Vec2 size);
    /// The bottom left and top right corners, each measured from its anchor.
    Vec2 OffsetMin() const { return position_ - extraSize_ * pivot_; }
    Vec2 OffsetMax() const { return position_ + extraSize_ * (Vec2{1, 1} - pivot_); }
    void SetOffsets(Vec2 min, Vec2 max);
    Vec2 Scale() const { return scale_; }
    void SetScale(float scale) { Change(scale_, {scale, scale}); }

    Vec2 WorldPosition() const;
    void SetWorldPosition(Vec2 position);
    WorldRect WorldBounds() const;
    Rect CanvasRect() const { return Place().OnCanvas(); }
    Placement Place() const;
    Placement PlaceWithin(const Placement& parent) const;

    /// Asks for layout and drawing, if the node can be seen.
    void MarkChanged() const;

    /// The pointer stops at this node. Controls do so by themselves; pictures and labels let it through.
    bool blocksPointer = false;
    /// Descendants are neither drawn nor hit outside this node's rectangle.
    bool clipsChildren = false;

private:
    friend class Tree;

    Component& Attach(std::unique_ptr<Component> component, Component::Callbacks callbacks);
    void Change(Vec2& field, Vec2 value);
    Vec2 ParentSize() const;
    Vec2 AnchorPoint(Vec2 parentSize, Vec2 parentPivot) const;
    std::unique_ptr<Node> Detach();
    void CollectComponents(std::vector<Component*>& into) const;
    void RefreshActivity();
    void SpreadActivity(std::vector<Component*>& affected);
    static void Notify(Component& component);
    void Sweep();

    Tree& tree_;
    Node* parent_;
    std::string name_;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<Node>> children_;
    Vec2 anchorMin_{0, 0};
    Vec2 anchorMax_{1, 1};
    Vec2 pivot_{0.5F, 0.5F};
    Vec2 position_;
    /// How much larger the node is than the rectangle between its anchors.
    Vec2 extraSize_;
    Vec2 scale_{1, 1};
    bool switchedOn_ = true;
    bool activeInScene_;
    bool doomed_ = false;
};

} // namespace ink
