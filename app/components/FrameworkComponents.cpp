/*
 * Enters the framework's types, such as panels, popups and sound, into the shared component
 * catalog. As in the other groups, the quoted text and not the C++ type is what scenes and
 * templates refer to.
 */
#include "app/components/GameComponents.h"
#include "framework/ads/AdlumeSDKHandle.h"
#include "framework/boot/Game.h"
#include "framework/boot/MyUpdate.h"
#include "framework/confirm/Event.h"
#include "framework/effects/Removers.h"
#include "framework/effects/change.h"
#include "framework/events/EventMgr.h"
#include "framework/panels/PanelMgr.h"
#include "framework/popups/BigTipsPanel.h"
#include "framework/popups/CommonHintPanel.h"
#include "framework/popups/FloatWindowPanel.h"
#include "framework/popups/TipsPanel.h"
#include "framework/sound/AuditionManage.h"

namespace ink {

void AddFrameworkComponents(ComponentCatalog& components) {
    components.Add<AdlumeSDKHandle>("AdlumeSDKHandle");
    components.Add<Game>("Game");
    components.Add<MyUpdate>("MyUpdate");
    // The one name here with a qualifier: the C++ namespace is written with a dot in the catalog,
    // not with "::".
    components.Add<Old::Event>("Old.Event");
    components.Add<Dan>("Dan");
    // This name and the next keep their spelling and capitals, since the text must equal what the
    // scenes and templates hold.
    components.Add<Destoryit>("Destoryit");
    components.Add<DestoryKA>("DestoryKA");
    components.Add<change>("change");
    components.Add<EventMgr>("EventMgr");
    components.Add<PanelMgr>("PanelMgr");
    components.Add<BigTipsPanel>("BigTipsPanel");
    components.Add<CommonHintPanel>("CommonHintPanel");
    components.Add<ForceHintPanel>("ForceHintPanel");
    components.Add<FloatWindowPanel>("FloatWindowPanel");
    components.Add<TipsPanel>("TipsPanel");
    components.Add<AuditionManage>("AuditionManage");
}

} // namespace ink
