#pragma once

#include "day/house/LevelUp.h"
#include "platform/device/Log.h"
#include "platform/scene/ComponentCatalog.h"

namespace ink {

/// For a button on a piece of furniture that is named after its kind: while that kind is queued, a press asks for the
/// ad that finishes the head of the queue.
class Jiajuqq : public Component {
public:
    static void Describe(TypeBuilder<Jiajuqq>& type) { type.Operation("FindIndex", &Jiajuqq::FindIndex); }

    void FindIndex() const {
        if (!LevelUp::S->IsQueued(GetNode().Parent()->Name()))
            return;
        Log::Info("广告加速！！！");
        LevelUp::Fj();
    }
};

} // namespace ink
