/*
 * Creates the settings window from its template and connects its sliders to the two audio sources
 * held by ShowSetttingPanel. The slider paths must match the template's node names.
 */
#include "progress/menu/Setting.h"

#include "framework/ui/UIUtil.h"
#include "platform/device/AudioSource.h"
#include "platform/scene/ComponentCatalog.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Slider.h"
#include "progress/menu/ShowSetttingPanel.h"

namespace ink {
namespace {

void Connect(Slider& slider, AudioSource& source) {
    // The slider takes the current volume before the listener is added, so this first value is not
    // written back to the source.
    slider.SetValue(source.Volume());
    slider.onChange.Add(source, [&source](float volume) { source.SetVolume(volume); });
}

} // namespace

void Setting::Describe(TypeBuilder<Setting>& type) { type.TemplatePath("Set", &Setting::Set); }

void Setting::OpenSetting() {
    const Node& window = UIUtil::InstantiateStretched(Set, *FindInScene("Event2"));
    Connect(*window.Find<Slider>("Image/BgmCon"), *ShowSetttingPanel::S->MainCm);
    Connect(*window.Find<Slider>("Image/FBXcon"), *ShowSetttingPanel::S->RoleAd);
}

} // namespace ink
