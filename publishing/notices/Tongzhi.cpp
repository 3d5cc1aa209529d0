/*
 * Shows short texts that rise and fade. Show fills a free slot, and OnFrame moves both slots on
 * until Animate destroys the node, which frees the slot for the next text.
 */
#include "publishing/notices/Tongzhi.h"

#include "framework/ui/UIUtil.h"
#include "platform/scene/ComponentCatalog.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace ink {

void Tongzhi::Describe(TypeBuilder<Tongzhi>& type) { type.TemplatePath("TongPre", &Tongzhi::TongPre); }

void Tongzhi::OnFrame() {
    Animate(fast_);
    Animate(slow_);
}

void Tongzhi::Show(Toast& toast, const std::string& text) const {
    // The handle is the slot's only sign of being taken; nothing is queued.
    if (toast.root)
        return;
    toast.root = &UIUtil::InstantiateStretched(TongPre, *FindInScene("Canvas"));
    toast.label = toast.root->Find<Label>("TongzhiText");
    toast.label->SetText(text);
}

// The rise is per second but the fade per frame, so a toast's life depends on the frame rate. The
// background's alpha holds the progress and the label copies it: from 1, the fast toast lasts
// about 95 frames and the slow one about 190.
void Tongzhi::Animate(const Toast& toast) {
    constexpr float faintest = 0.05F;
    if (!toast.root)
        return;
    toast.root->SetAnchoredPosition(toast.root->AnchoredPosition() + Vec2{0, frameTime * toast.risePerSecond});
    Image& background = *toast.root->Get<Image>();
    const float alpha = background.Alpha() - toast.fadePerFrame;
    background.SetAlpha(alpha);
    toast.label->SetAlpha(alpha);
    if (alpha < faintest)
        toast.root->Destroy();
}

} // namespace ink
