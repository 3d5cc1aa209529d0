#pragma once

#include "framework/events/EventCenter.h"

namespace ink {

/// A receiver that is not part of the scene. It makes itself the handler of its event.
class Command : public INode {
public:
    explicit Command(EventDef def);
};

namespace GameContext {

/// Makes the node the event's one handler.
void RigsterEvent(EventDef def, INode& node);

/// Creates the game's three commands; called once at start-up.
void mapBindings();

} // namespace GameContext

} // namespace ink
