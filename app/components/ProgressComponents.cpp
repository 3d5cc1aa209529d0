#include "app/components/GameComponents.h"
#include "progress/hub/Close.h"
#include "progress/hub/CloseCreat.h"
#include "progress/hud/MainPanel.h"
#include "progress/hud/TheSingleView.h"
#include "progress/hud/UI2Panel.h"
#include "progress/hud/Ui.h"

namespace ink {

void AddProgressComponents([[maybe_unused]] ComponentCatalog& components) {
    components.Add<Close>("Close");
    components.Add<CloseCreat>("CloseCreat");
    components.Add<MainPanel>("MainPanel");
    components.Add<TheSingleView>("TheSingleView");
    components.Add<UI2Panel>("UI2Panel");
    components.Add<Ui>("Ui");
}

} // namespace ink
