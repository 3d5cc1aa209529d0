#include "app/components/GameComponents.h"
#include "day/author/Role.h"
#include "day/clock/Main.h"
#include "day/profile/RoleMessage.h"
#include "day/title/MainMenuPanel.h"
#include "day/title/StartNew.h"
#include "day/title/ToggleSex.h"

namespace ink {

void AddDayComponents(ComponentCatalog& components) {
    components.Add<Main>("Main");
    components.Add<Role>("Role");
    components.Add<RoleMessage>("RoleMessage");
    components.Add<MainMenuPanel>("MainMenuPanel");
    components.Add<StartNew>("StartNew");
    components.Add<ToggleSex>("ToggleSex");
}

} // namespace ink
