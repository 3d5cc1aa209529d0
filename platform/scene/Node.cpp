/*
 * Keeps ownership, activity flags and callbacks in step while those callbacks run game code. A
 * parent owns its children and components, and moves take a node out of its list through Detach.
 * SetActive, SetParent and Destroy end in RefreshActivity, which settles the flags before it
 * notifies anyone. Components pass through Attach, CreateComponents and finally Sweep, with
 * created_ and doomed_ telling how far each has come. Destroy only dooms and deactivates, so the
 * memory stays until Sweep.
 */
#include "platform/scene/Node.h"

#include <algorithm>

#include "platform/scene/Guarded.h"
#include "platform/scene/Runtime.h"

namespace ink {

Node::Node(Tree& tree, Node* parent, std::string name)
    : tree_(tree), parent_(parent), name_(std::move(name)),
      activeInScene_(parent == nullptr || parent->activeInScene_) {
    tree_.Index(*this);
}

Node::~Node() { tree_.Unindex(*this); }

void Node::SetName(std::string name) {
    if (name == name_)
        return;
    tree_.Unindex(*this);
    name_ = std::move(name);
    tree_.Index(*this);
}

std::string Node::Path() const {
    const Handle<Node> parent = Parent();
    return parent ? parent->Path() + '/' + name_ : name_;
}

bool Node::PathEndsWith(std::string_view path) const {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos)
        return name_ == path;
    return name_ == path.substr(slash + 1) && parent_ != nullptr && parent_->PathEndsWith(path.substr(0, slash));
}

void Node::SetActive(bool active) {
    if (active == switchedOn_)
        return;
    switchedOn_ = active;
    RefreshActivity();
}

void Node::Destroy() {
    doomed_ = true;
    tree_.SweepAtEndOfFrame(*this);
    RefreshActivity();
}

void Node::KeepAcrossScenes() { SetParent(tree_.LastingRoot()); }

// A root has no parent of its own, so its children report nothing here and Path leaves the root's
// name out.
Handle<Node> Node::Parent() const { return parent_ != nullptr && parent_->parent_ != nullptr ? parent_ : nullptr; }

void Node::SetParent(Node& parent) {
    if (parent.IsWithin(*this))
        throw std::logic_error("a node cannot be put inside itself: " + Path());
    MarkChanged();
    // Detach searches the old parent's list, so parent_ may change only after it.
    parent.children_.push_back(Detach());
    parent_ = &parent;
    RefreshActivity();
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (parent_ != nullptr && parent_->IsWithin(ancestor));
}

Node& Node::AddChild(std::string name) {
    MarkChanged();
    return *children_.emplace_back(std::make_unique<Node>(tree_, this, std::move(name)));
}

std::vector<Node*> Node::Children() const {
    std::vector<Node*> children;
    children.reserve(children_.size());
    for (const auto& child : children_)
        children.push_back(child.get());
    return children;
}

void Node::DestroyChildren() {
    for (Node* child : Children())
        child->Destroy();
}

int Node::SiblingIndex() const {
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    std::unique_ptr<Node> self = Detach();
    auto& siblings = parent_->children_;
    // The node is already out of the list, so the count is one lower: of three siblings two
    // remain, and index 5 is clamped to 2, the end.
    siblings.insert(siblings.begin() + std::clamp(index, 0, parent_->ChildCount()), std::move(self));
    MarkChanged();
}

Handle<Node> Node::Find(std::string_view path) const {
    std::vector<Node*> queue = Children();
    // Breadth first, which makes the nearest match win. The queue grows as it is walked, so an
    // index is used where an iterator would be invalidated. A doomed node hides its whole branch.
    for (std::size_t i = 0; i < queue.size(); ++i) {
        Node* node = queue[i];
        if (node->doomed_)
            continue;
        if (node->PathEndsWith(path))
            return node;
        for (const auto& child : node->children_)
            queue.push_back(child.get());
    }
    return nullptr;
}

Component& Node::Attach(std::unique_ptr<Component> component, Component::Callbacks callbacks) {
    component->node_ = this;
    component->callbacks_ = callbacks;
    MarkChanged();
    return *components_.emplace_back(std::move(component));
}

void Node::CreateComponents() {
    std::vector<Component*> components;
    CollectComponents(components);
    // An OnCreate may add components and create them through a nested call, so this walks a
    // snapshot and skips those already created.
    for (Component* component : components) {
        if (component->created_ || component->doomed_)
            continue;
        component->created_ = true;
        Runtime::Current().GetScheduler().Enrol(*component);
        // Active already, so that OnCreate can start routines.
        component->active_ = component->node_->activeInScene_;
        // If OnCreate switches the node off and on again, Notify has already run OnActivate. The
        // count has then gone from 0 to 1, for example, and a second activation is left out.
        const int deactivations = component->deactivations_;
        const bool wasActive = component->active_;
        Guarded([&] { component->OnCreate(); });
        if (wasActive && component->active_ && component->deactivations_ == deactivations)
            Guarded([&] { component->OnActivate(); });
    }
}

void Node::MarkChanged() const {
    if (activeInScene_)
        tree_.MarkChanged();
}

std::unique_ptr<Node> Node::Detach() {
    const auto place = parent_->children_.begin() + SiblingIndex();
    std::unique_ptr<Node> self = std::move(*place);
    parent_->children_.erase(place);
    return self;
}

void Node::CollectComponents(std::vector<Component*>& into) const {
    for (const auto& component : components_)
        into.push_back(component.get());
    for (const auto& child : children_)
        child->CollectComponents(into);
}

// The flags of the whole branch are settled before any callback can look at them or change the tree.
void Node::RefreshActivity() {
    // MarkChanged does nothing on an inactive node, so this call catches a branch being switched
    // off and the one after the spread a branch being switched on.
    MarkChanged();
    std::vector<Component*> affected;
    SpreadActivity(affected);
    MarkChanged();
    for (Component* component : affected)
        Notify(*component);
}

void Node::SpreadActivity(std::vector<Component*>& affected) {
    const bool active = switchedOn_ && !doomed_ && (parent_ == nullptr || parent_->activeInScene_);
    if (active == activeInScene_)
        return;
    activeInScene_ = active;
    for (const auto& component : components_)
        affected.push_back(component.get());
    for (const auto& child : children_)
        child->SpreadActivity(affected);
}

// Reads the flag afresh, as an earlier callback may have flipped it; a nested refresh has then
// notified this component and nothing is left to do.
void Node::Notify(Component& component) {
    const bool active = component.node_->activeInScene_;
    if (!component.created_ || component.doomed_ || component.active_ == active)
        return;
    component.active_ = active;
    if (active) {
        Guarded([&] { component.OnActivate(); });
        return;
    }
    // Routines remember this count, so they end even if the component is active again before the
    // scheduler next looks.
    ++component.deactivations_;
    Guarded([&] { component.OnDeactivate(); });
}

void Node::Sweep() {
    const auto isLeaving = [this](const Component& each) {
        return each.created_ && (doomed_ ? each.node_->IsWithin(*this) : each.node_ == this && each.doomed_);
    };
    // An OnDestroy may doom more of this branch, add to it, or move a child out of it to safety.
    for (bool anyLeft = true; std::exchange(anyLeft, false);) {
        std::vector<Component*> components;
        CollectComponents(components);
        for (Component* component : components) {
            if (!isLeaving(*component))
                continue;
            // Cleared before the callback, so that each component is told once and the passes come
            // to an end.
            component->created_ = false;
            component->doomed_ = true;
            anyLeft = true;
            Guarded([&] { component->OnDestroy(); });
        }
    }
    // Detach returns the owning pointer and it is dropped here, so the node is deleted and no
    // member may be touched afterwards.
    if (doomed_)
        Detach();
    else
        std::erase_if(components_, [](const auto& component) { return component->doomed_; });
}

} // namespace ink
