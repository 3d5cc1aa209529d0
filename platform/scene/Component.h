#pragma once

#include "platform/scene/Handle.h"
#include "platform/scene/Routine.h"

namespace ink {

class Button;
class Image;
class InputField;
class Label;
class Node;
class ScrollView;
class Slider;
class Toggle;
template <class T> class TypeBuilder;

/// A behaviour attached to a node. Override, publicly, the callbacks that are needed; only those cost time.
/// A component that templates name lists its fields and operations in `static void Describe(TypeBuilder<T>&)`.
class Component : public Object {
public:
    /// Once, active or not, when the whole template or scene stands and all fields are set; in document order.
    virtual void OnCreate() {}
    /// Whenever the node becomes active in the scene, including right after OnCreate.
    virtual void OnActivate() {}
    virtual void OnDeactivate() {}
    /// Once, in the first frame in which the node is active, before any OnFrame.
    virtual void OnFirstFrame() {}
    virtual void OnFrame() {}
    /// After the routines, with the tweens.
    virtual void OnMotion() {}
    virtual void OnAfterFrame() {}
    virtual void OnDestroy() {}
    /// Whether the component acts on a tap on its node. Such a node is hit over a fingertip's room, however small.
    virtual bool TakesTaps() const { return false; }

    Node& GetNode() const { return *node_; }
    bool IsActive() const { return active_; }
    /// Removes the component, but not its node, at the end of the frame.
    void DestroyComponent();

    /// Runs the routine up to its first wait. It ends when the component is destroyed or deactivated, and does not
    /// start on an inactive one.
    RoutineId StartRoutine(Routine routine);
    static void StopRoutine(RoutineId routine);

private:
    friend class Node;
    friend class Scheduler;

    struct Callbacks {
        bool firstFrame = false;
        bool frame = false;
        bool motion = false;
        bool afterFrame = false;
    };

    Node* node_ = nullptr;
    Callbacks callbacks_;
    int deactivations_ = 0;
    bool created_ = false;
    bool started_ = false;
    bool active_ = false;
    bool doomed_ = false;
};

} // namespace ink
