#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace ink {

/// One page of the help.
struct MsgDescrib {
    std::string title;
    std::string detail;
};

/// The help texts.
class GameMsg : public Component {
public:
    static inline Handle<GameMsg> Instance;

    void OnCreate() override;

    std::vector<MsgDescrib> GetMsgDescribs() const { return msgDescribs; }

private:
    std::vector<MsgDescrib> msgDescribs;
};

} // namespace ink
