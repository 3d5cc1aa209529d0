#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/TemplateName.h"

namespace ink {

/// Opens and closes the Motive window, from which the mini-games are played. Game time stands still while it is open.
class Move : public Component {
public:
    static inline Handle<Move> S;

    static void Describe(TypeBuilder<Move>& type);
    void OnCreate() override { S = this; }

    void CreatMo();
    void CloseMove();

private:
    TemplateName Mo;
};

} // namespace ink
