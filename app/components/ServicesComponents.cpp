#include "app/components/GameComponents.h"
#include "services/identity/IdentifyPanel.h"

namespace ink {

void AddServicesComponents(ComponentCatalog& components) { components.Add<IdentifyPanel>("IdentifyPanel"); }

} // namespace ink
