/*
 * Enters the types from the progress folders into the shared component catalog, so that scenes and
 * templates can ask for them by name. It only fills the catalog that it is given and keeps nothing
 * itself.
 */
#include "app/components/GameComponents.h"
#include "progress/bag/GetAwardPanel.h"
#include "progress/bag/ItemView.h"
#include "progress/bag/KnapsackPanel.h"
#include "progress/bag/SingleAwardView.h"
#include "progress/bag/SingleConsumeView.h"
#include "progress/guide/Guide.h"
#include "progress/hub/Close.h"
#include "progress/hub/CloseCreat.h"
#include "progress/hud/MainPanel.h"
#include "progress/hud/TheSingleView.h"
#include "progress/hud/UI2Panel.h"
#include "progress/hud/Ui.h"
#include "progress/menu/GameIntrPanel.h"
#include "progress/menu/GameMsg.h"
#include "progress/menu/MenuMessage.h"
#include "progress/menu/MenuePanel.h"
#include "progress/menu/Menumanerge.h"
#include "progress/menu/OpNoticePanel.h"
#include "progress/menu/Setting.h"
#include "progress/menu/ShowSetttingPanel.h"
#include "progress/menu/ThanksPanel.h"
#include "progress/tasks/SingleTaskPanel.h"
#include "progress/tasks/TaskControlPanel.h"
#include "progress/titles/TitlePanel.h"

namespace ink {

void AddProgressComponents(ComponentCatalog& components) {
    // This first block covers the bag, tasks and titles folders, in alphabetical order.
    components.Add<GetAwardPanel>("GetAwardPanel");
    components.Add<ItemView>("ItemView");
    components.Add<KnapsackPanel>("KnapsackPanel");
    components.Add<SingleAwardView>("SingleAwardView");
    components.Add<SingleConsumeView>("SingleConsumeView");
    components.Add<SingleTaskPanel>("SingleTaskPanel");
    components.Add<TaskControlPanel>("TaskControlPanel");
    components.Add<TitlePanel>("TitlePanel");

    // The second block covers hub, hud, guide and menu, folder by folder.
    components.Add<Close>("Close");
    components.Add<CloseCreat>("CloseCreat");
    components.Add<MainPanel>("MainPanel");
    components.Add<TheSingleView>("TheSingleView");
    // This name and the next but one, "Ui", belong to different types; take care with the capitals
    // when adding a name like them.
    components.Add<UI2Panel>("UI2Panel");
    components.Add<Ui>("Ui");
    components.Add<Guide>("Guide");
    components.Add<GameIntrPanel>("GameIntrPanel");
    components.Add<GameMsg>("GameMsg");
    components.Add<MenuMessage>("MenuMessage");
    // MenuMessage, MenuePanel and Menumanerge are three separate types with names that are easily
    // mixed up. A text put beside the wrong type would still compile.
    components.Add<MenuePanel>("MenuePanel");
    components.Add<Menumanerge>("Menumanerge");
    components.Add<OpNoticePanel>("OpNoticePanel");
    components.Add<Setting>("Setting");
    // The three t's are in the class name and the catalog name alike. Mending only the text here
    // would part it from scenes and templates that use this spelling.
    components.Add<ShowSetttingPanel>("ShowSetttingPanel");
    components.Add<ThanksPanel>("ThanksPanel");
}

} // namespace ink
