#pragma once

#include "platform/scene/Component.h"

namespace ink {

/// Plays the press and pop-in tweens with the numbers that its template gives, for tuning them.
class MorphelTestPanel : public Component {
public:
    static void Describe(TypeBuilder<MorphelTestPanel>& type);

    void OnPlay() const;
    void OnOpenTips() const;

private:
    void Bounce(Handle<Node> node, float secondsBack) const;

    Handle<Node> trans_target;
    Handle<Node> trans_panelWindow;
    float scale = 1;
    float time = 0;
    /// The number of an Ease.
    int theEase = 0;
    float windowbackTime = 0;
};

} // namespace ink
