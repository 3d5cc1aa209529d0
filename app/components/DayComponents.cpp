#include "app/components/GameComponents.h"
#include "day/clock/Main.h"

namespace ink {

void AddDayComponents([[maybe_unused]] ComponentCatalog& components) { components.Add<Main>("Main"); }

} // namespace ink
