#include "app/components/GameComponents.h"
#include "progress/bag/GetAwardPanel.h"
#include "progress/bag/ItemView.h"
#include "progress/bag/KnapsackPanel.h"
#include "progress/bag/SingleAwardView.h"
#include "progress/bag/SingleConsumeView.h"
#include "progress/hub/Close.h"
#include "progress/hub/CloseCreat.h"
#include "progress/hud/MainPanel.h"
#include "progress/hud/TheSingleView.h"
#include "progress/hud/UI2Panel.h"
#include "progress/hud/Ui.h"
#include "progress/tasks/SingleTaskPanel.h"
#include "progress/tasks/TaskControlPanel.h"
#include "progress/titles/TitlePanel.h"

namespace ink {

void AddProgressComponents([[maybe_unused]] ComponentCatalog& components) {
    components.Add<GetAwardPanel>("GetAwardPanel");
    components.Add<ItemView>("ItemView");
    components.Add<KnapsackPanel>("KnapsackPanel");
    components.Add<SingleAwardView>("SingleAwardView");
    components.Add<SingleConsumeView>("SingleConsumeView");
    components.Add<SingleTaskPanel>("SingleTaskPanel");
    components.Add<TaskControlPanel>("TaskControlPanel");
    components.Add<TitlePanel>("TitlePanel");

    components.Add<Close>("Close");
    components.Add<CloseCreat>("CloseCreat");
    components.Add<MainPanel>("MainPanel");
    components.Add<TheSingleView>("TheSingleView");
    components.Add<UI2Panel>("UI2Panel");
    components.Add<Ui>("Ui");
}

} // namespace ink
