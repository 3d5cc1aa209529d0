#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/TemplateName.h"

namespace ink {

/// The ticker: its lines wait as children of the strip, and cross it one at a time while game time flows.
class MessageText : public Component {
public:
    static inline Handle<MessageText> S;

    static void Describe(TypeBuilder<MessageText>& type);
    void OnCreate() override { S = this; }
    void OnFrame() override;

    void CreatMessage(const std::string& text);

private:
    TemplateName Message_text;
};

} // namespace ink
