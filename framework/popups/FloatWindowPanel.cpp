/*
 * Shows a short text, holds it, fades it out and closes its own panel. Init must run before
 * OnOpenIng, which puts the stored text in the label and starts the routine that does the rest.
 */
#include "framework/popups/FloatWindowPanel.h"

#include "framework/common/LanguageUtil.h"
#include "framework/panels/PanelMgr.h"
#include "platform/motion/Tween.h"
#include "platform/scene/ComponentCatalog.h"

namespace ink {
namespace {

constexpr float fadeSeconds = 0.5F;

} // namespace

void FloatWindowPanel::Describe(TypeBuilder<FloatWindowPanel>& type) {
    type.Inherit<PanelBase>().Link("txt_content", &FloatWindowPanel::txt_content);
}

void FloatWindowPanel::Init(const PanelArgs& args) { str_content = ArgumentAt<std::string>(args, 0); }

void FloatWindowPanel::OnOpenIng() {
    PanelBase::OnOpenIng();
    LanguageUtil::SetText(*txt_content, str_content);
    StartRoutine(FadeAndClose());
}

Routine FloatWindowPanel::FadeAndClose() {
    const std::array<Handle<Graphic>, 2> graphics{GetNode().Child(0).Get<Graphic>(), txt_content};
    for (const Handle<Graphic>& graphic : graphics) {
        StopTweens(*graphic);
        graphic->SetOpacity(1);
    }
    // With showTime at 0.5 the panel closes about one second after opening: 0.5 held, then 0.5
    // fading.
    co_await Seconds(showTime);
    for (const Handle<Graphic>& graphic : graphics)
        CrossFade(*graphic, 0, fadeSeconds);
    // The fades run on their own, so closing has to wait for them here.
    co_await Seconds(fadeSeconds);
    PanelMgr::Instance->ClosePanel(*this);
}

} // namespace ink
