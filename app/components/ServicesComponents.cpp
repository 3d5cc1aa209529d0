#include "app/components/GameComponents.h"
#include "services/ads/ADController.h"
#include "services/identity/IdentifyPanel.h"
#include "services/minigames/BiteMouse.h"
#include "services/minigames/LianLianKan.h"
#include "services/minigames/Mouse.h"
#include "services/minigames/SingleLianLianKanRectView.h"

namespace ink {

void AddServicesComponents(ComponentCatalog& components) {
    components.Add<IdentifyPanel>("IdentifyPanel");
    components.Add<ADController>("ADController");
    components.Add<BiteMouse>("BiteMouse");
    components.Add<LianLianKan>("LianLianKan");
    components.Add<Mouse>("Mouse");
    components.Add<SingleLianLianKanRectView>("SingleLianLianKanRectView");
}

} // namespace ink
