#include "app/components/GameComponents.h"
#include "progress/hub/Close.h"
#include "progress/hub/CloseCreat.h"
#include "progress/hud/TheSingleView.h"

namespace ink {

void AddProgressComponents([[maybe_unused]] ComponentCatalog& components) {
    components.Add<Close>("Close");
    components.Add<CloseCreat>("CloseCreat");
    components.Add<TheSingleView>("TheSingleView");
}

} // namespace ink
