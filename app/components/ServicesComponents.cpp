/*
 * Enters the components of the services folders in the catalogue, from the ads and developer tools
 * to the mini-games, each under a string key spelled like its class.
 */
#include "app/components/GameComponents.h"
#include "services/ads/ADController.h"
#include "services/config/VersionManage.h"
#include "services/dev/DeveloperTools.h"
#include "services/dev/GMView.h"
#include "services/dev/MorphelTestPanel.h"
#include "services/dev/TestCode.h"
#include "services/dev/TestGameSC.h"
#include "services/dev/TestMenu.h"
#include "services/dev/aaaTest.h"
#include "services/identity/IdentifyPanel.h"
#include "services/minigames/BiteMouse.h"
#include "services/minigames/LianLianKan.h"
#include "services/minigames/Mouse.h"
#include "services/minigames/SingleLianLianKanRectView.h"
#include "services/posters/AdPostPanel.h"

namespace ink {

// The key is a separate literal and does not follow the type, so renaming a class leaves its old
// key in place. Type and key have to be changed together if they are to stay the same, letter case
// included, as in aaaTest.
void AddServicesComponents(ComponentCatalog& components) {
    components.Add<VersionManage>("VersionManage");
    components.Add<AdPostPanel>("AdPostPanel");
    components.Add<DeveloperTools>("DeveloperTools");
    components.Add<GMView>("GMView");
    components.Add<MorphelTestPanel>("MorphelTestPanel");
    components.Add<TestCode>("TestCode");
    components.Add<TestGameSC>("TestGameSC");
    components.Add<TestMenu>("TestMenu");
    components.Add<aaaTest>("aaaTest");
    components.Add<IdentifyPanel>("IdentifyPanel");
    components.Add<ADController>("ADController");
    components.Add<BiteMouse>("BiteMouse");
    components.Add<LianLianKan>("LianLianKan");
    components.Add<Mouse>("Mouse");
    components.Add<SingleLianLianKanRectView>("SingleLianLianKanRectView");
}

} // namespace ink
