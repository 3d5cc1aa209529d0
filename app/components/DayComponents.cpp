/*
 * Enters the types from the day folders into the shared component catalog, each under the text by
 * which scenes and templates name it. GameComponents calls it with the catalog that it is filling.
 */
#include "app/components/GameComponents.h"
#include "day/activities/Jobtoggle.h"
#include "day/activities/LightandStudy.h"
#include "day/activities/MoneyJobView.h"
#include "day/activities/Move.h"
#include "day/activities/TodoWindow.h"
#include "day/activities/WorkingOverlay.h"
#include "day/author/Role.h"
#include "day/clock/Main.h"
#include "day/games/PlayGameDesPanel.h"
#include "day/games/PlayGamePanel.h"
#include "day/games/PlayGameSingleView.h"
#include "day/house/HouseManage.h"
#include "day/house/Jiajuqq.h"
#include "day/house/LevelUp.h"
#include "day/profile/RoleMessage.h"
#include "day/shop/BuyWinOpen.h"
#include "day/shop/FurnitureBuyHintPanel.h"
#include "day/shop/SingleBuyFurnitureView.h"
#include "day/shop/SingleHouseBuyView.h"
#include "day/shop/SingleLevelFurnitureView.h"
#include "day/title/MainMenuPanel.h"
#include "day/title/StartNew.h"
#include "day/title/ToggleSex.h"

namespace ink {

// The compiler checks the type in each entry but not the text beside it. If a class is renamed,
// the text has to stay as the scenes and templates spell it.
void AddDayComponents(ComponentCatalog& components) {
    components.Add<Main>("Main");
    components.Add<Role>("Role");
    components.Add<RoleMessage>("RoleMessage");
    components.Add<MainMenuPanel>("MainMenuPanel");
    components.Add<StartNew>("StartNew");
    components.Add<ToggleSex>("ToggleSex");
    // From here to Move the types come from day/activities; those of games, house and shop follow.
    // The folder is no part of the catalog name, so a name has to differ from those of the other
    // groups too.
    components.Add<LightandStudy>("LightandStudy");
    components.Add<TodoWindow>("TodoWindow");
    components.Add<Jobtoggle>("Jobtoggle");
    components.Add<MoneyJobView>("MoneyJobView");
    components.Add<WorkingOverlay>("WorkingOverlay");
    components.Add<Move>("Move");
    components.Add<PlayGamePanel>("PlayGamePanel");
    components.Add<PlayGameSingleView>("PlayGameSingleView");
    components.Add<PlayGameDesPanel>("PlayGameDesPanel");
    components.Add<HouseManage>("HouseManage");
    components.Add<Jiajuqq>("Jiajuqq");
    components.Add<LevelUp>("LevelUp");
    components.Add<BuyWinOpen>("BuyWinOpen");
    components.Add<FurnitureBuyHintPanel>("FurnitureBuyHintPanel");
    components.Add<SingleBuyFurnitureView>("SingleBuyFurnitureView");
    components.Add<SingleHouseBuyView>("SingleHouseBuyView");
    components.Add<SingleLevelFurnitureView>("SingleLevelFurnitureView");
}

} // namespace ink
