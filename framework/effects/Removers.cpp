/*
 * Destroys nodes once they have faded out or fallen low enough, either by a slow polling routine
 * or by a check in every frame.
 */
#include "framework/effects/Removers.h"

#include "platform/ui/Image.h"

namespace ink {

void PeriodicRemover::OnActivate() { StartRoutine(Watch()); }

Routine PeriodicRemover::Watch() {
    co_await Seconds(0.1F);
    while (!IsSpent())
        co_await Seconds(1);
    GetNode().Destroy();
}

// The alpha must reach exactly 0; an image that stops just short of it stays.
bool DestoryKA::IsSpent() { return GetNode().Get<Image>()->Alpha() == 0; }

bool Destoryit::IsSpent() {
    constexpr float lowest = -1400;
    Y = GetNode().LocalPosition().y;
    return Y < lowest;
}

void Dan::OnFrame() {
    constexpr float lowest = -1300;
    if (GetNode().AnchoredPosition().y < lowest)
        GetNode().Destroy();
}

} // namespace ink
