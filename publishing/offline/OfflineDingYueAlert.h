#pragma once

#include <cstdint>

#include "platform/scene/Component.h"

namespace ink {

/// The badge above the bookcase that shows what the finished books have earned since the last collection. A tap on
/// it opens the collection panel.
class OfflineDingYueAlert : public Component {
public:
    static void Describe(TypeBuilder<OfflineDingYueAlert>& type);
    /// The badge that is in the room, if there is one.
    static Handle<OfflineDingYueAlert> Shown();

    /// Asks for the amount afresh. Without a finished book the badge goes back to its pool.
    void Init();
    void OnFrame() override;

private:
    void CountFrom(std::int64_t amount);

    bool initOk = false;
    Handle<Label> txt_money;
    Handle<Button> btn;
    /// The amount that the server's time gave, and the device's time when it came.
    std::int64_t curMoney = 0;
    std::int64_t curTimeStamp = 0;
    int framesSinceRefresh_ = 0;
};

} // namespace ink
