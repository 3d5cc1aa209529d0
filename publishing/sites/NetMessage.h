#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/TemplateName.h"

namespace ink {

/// The window that lets the player leaf through the novel websites. It does not stop the clock.
class NetMessage : public Component {
public:
    static inline Handle<NetMessage> S;

    static void Describe(TypeBuilder<NetMessage>& type);
    void OnCreate() override { S = this; }

    void Creat();
    void Next() { Turn(1); }
    void Last() { Turn(-1); }

private:
    void Turn(int pages);
    void IntList();

    TemplateName Nets;
    Handle<Node> window_;
    /// The position of the site that is shown.
    int level = 0;
};

} // namespace ink
