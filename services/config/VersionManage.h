#pragma once

#include "platform/scene/Component.h"

namespace ink {

/// Fetches the remote configuration when the game scene starts, and joins the players' chat group. It sits on "Root".
class VersionManage : public Component {
public:
    static inline Handle<VersionManage> Instance;
    /// The preference that holds the number of the poster to show; 0 for none.
    static constexpr const char* posterKey = "POSTNUM";

    void OnCreate() override { Instance = this; }
    void OnFirstFrame() override;

    static void JionQQ();
    static void Android_JoinQQ();

private:
    static Routine GetQQInfo();
};

} // namespace ink
