#pragma once

#include "platform/scene/Component.h"

// Small components that templates carry in order to clean up after themselves.

namespace ink {

/// Looks at its node 0.1 s after its creation and then once a second, and destroys it when it is spent.
class PeriodicRemover : public Component {
public:
    void OnActivate() override;

private:
    virtual bool IsSpent() = 0;
    Routine Watch();
};

/// Removes an image that has faded out completely.
class DestoryKA : public PeriodicRemover {
    bool IsSpent() override;
};

/// Removes an effect that has fallen far below the screen.
class Destoryit : public PeriodicRemover {
public:
    /// The last height seen.
    float Y = 0;

private:
    bool IsSpent() override;
};

/// The same, but watching the anchored position in every frame.
class Dan : public Component {
public:
    void OnFrame() override;
};

} // namespace ink
