/*
 * Scales a node to a given size and then back to 1. Both buttons go through Bounce and differ in
 * the node, the time back and the scale they start from.
 */
#include "services/dev/MorphelTestPanel.h"

#include "framework/sound/AuditionManage.h"
#include "platform/motion/Tween.h"
#include "platform/scene/ComponentCatalog.h"

namespace ink {

void MorphelTestPanel::Describe(TypeBuilder<MorphelTestPanel>& type) {
    type.Link("trans_target", &MorphelTestPanel::trans_target)
        .Link("trans_panelWindow", &MorphelTestPanel::trans_panelWindow)
        .Value("scale", &MorphelTestPanel::scale)
        .Value("time", &MorphelTestPanel::time)
        .Value("theEase", &MorphelTestPanel::theEase)
        .Value("windowbackTime", &MorphelTestPanel::windowbackTime)
        .Operation("OnPlay", &MorphelTestPanel::OnPlay)
        .Operation("OnOpenTips", &MorphelTestPanel::OnOpenTips);
}

void MorphelTestPanel::OnPlay() const {
    AuditionManage::PlayClick();
    Bounce(trans_target, time);
}

void MorphelTestPanel::OnOpenTips() const {
    AuditionManage::PlayClick();
    // From 0 the window grows out of nothing; otherwise the tween would begin at its present size.
    trans_panelWindow->SetScale(0);
    Bounce(trans_panelWindow, windowbackTime);
}

void MorphelTestPanel::Bounce(Handle<Node> node, float secondsBack) const {
    // The node and the time are captured by value, because the second tween starts after Bounce
    // has returned. The chosen ease shapes only the first.
    TweenScale(*node, scale, time).Eased(static_cast<Ease>(theEase)).Then([node, secondsBack] {
        TweenScale(*node, 1, secondsBack);
    });
}

} // namespace ink
