#include "app/components/GameComponents.h"
#include "services/ads/ADController.h"
#include "services/identity/IdentifyPanel.h"

namespace ink {

void AddServicesComponents(ComponentCatalog& components) {
    components.Add<IdentifyPanel>("IdentifyPanel");
    components.Add<ADController>("ADController");
}

} // namespace ink
