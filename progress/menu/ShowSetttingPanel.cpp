/*
 * Copies the volumes of two audio sources into the device's preferences on request, and opens
 * ThanksPanel below the panel manager's parent node without needing an instance of its own.
 */
#include "progress/menu/ShowSetttingPanel.h"

#include "framework/panels/PanelMgr.h"
#include "framework/sound/AuditionManage.h"
#include "platform/device/AudioSource.h"
#include "platform/device/Device.h"
#include "platform/scene/ComponentCatalog.h"
#include "progress/menu/ThanksPanel.h"

namespace ink {

void ShowSetttingPanel::Describe(TypeBuilder<ShowSetttingPanel>& type) {
    type.Link("MainCm", &ShowSetttingPanel::MainCm)
        .Link("RoleAd", &ShowSetttingPanel::RoleAd)
        .Operation("OpenSetting", &ShowSetttingPanel::OpenSetting);
}

void ShowSetttingPanel::SaveSetting() const {
    Preferences& preferences = *TheDevice().preferences;
    // Read straight from the sources at the moment of the call, so both handles have to be linked
    // by then.
    preferences.SetFloat(musicVolumeKey, MainCm->Volume());
    preferences.SetFloat(effectsVolumeKey, RoleAd->Volume());
}

void ShowSetttingPanel::OpenSetting() {
    PanelMgr& panels = *PanelMgr::Instance;
    panels.OpenPanelByType<ThanksPanel>(ObjectPoolSingle::ThanksPanel, panels.GetPanelParent());
}

} // namespace ink
