/*
 * Copies the state of the running scene into a SaveList and decides when the automatic slot is
 * saved. The Save functions each gather one part from the scene's components, and
 * SaveRoleDataModel also brings the record up to date before it encodes it. SceneState joins the
 * parts, and MakeSaves adds the record. OnFrame calls for the morning save, holds it back while a
 * card is open, and hands it to ArchiveMgr.
 */
#include "save/files/SavesManage.h"

#include <utility>

#include "RoleInfo.pb.h"
#include "day/activities/LightandStudy.h"
#include "day/author/Role.h"
#include "day/clock/Main.h"
#include "day/house/HouseManage.h"
#include "day/house/LevelUp.h"
#include "platform/base/Numbers.h"
#include "platform/device/Log.h"
#include "progress/counters/AchievementManager.h"
#include "progress/guide/Guide.h"
#include "publishing/events/EventMake.h"
#include "publishing/finished/FinshBook.h"
#include "publishing/letters/LetterManerge.h"
#include "save/files/SaveList.h"
#include "save/record/RoleDataModel.h"
#include "save/slots/ArchiveMgr.h"
#include "writing/catalogue/Bookmanerge.h"
#include "writing/catalogue/Fitness.h"
#include "writing/drafting/TheCreating.h"
#include "writing/effects/ThinkandCom.h"
#include "writing/serial/TheUpdatingBook.h"

namespace ink {
namespace {

constexpr int autosaveHour = 8;

// The designated names must keep the order in which RoleSaves declares them, or this does not
// compile.
RoleSaves SavePerson() {
    return {.Name = Role::Name,
            .Sex = Role::Sex,
            .Light = Role::Light,
            .Fans = TruncateToInt(Role::Fans),
            .Money = Main::Money(),
            .Skills = Role::Skill(),
            .Speed = Role::Speed,
            .Day = Main::Day,
            .Moon = Main::Moon,
            .HotType = Fitness::S->Hots[0],
            .HotTheme = Fitness::S->Hots[1],
            .Guides = Guide::S->Guides,
            .Age = Role::S->Age,
            .Higest = Role::S->HighestDingyue,
            .Level = LightandStudy::S->Level,
            .Enegy = Role::Enegy(),
            .Days = EventMake::S->Days,
            .Moons = EventMake::S->Moon,
            .Celus = TheUpdatingBook::S->Celues,
            .Type = TheUpdatingBook::S->Type,
            // The raw hour: rolling the day over would change what has been gathered so far.
            .Houre = Main::S->time()};
}

HouseSaves SaveHouse() {
    const HouseManage& house = *HouseManage::S;
    const LevelUp& builds = *LevelUp::S;
    // Two members share this name: the one of HouseManage is the level, while the one of LevelUp,
    // read for HL below, says that a house build is running.
    return {.HouseLevel = house.HouseLevel,
            .DeskLevel = house.DeskLevel,
            .BedLevel = house.BedLevel,
            .BookcaseLevel = house.BookCase,
            .AircontrolLevel = house.AirControl,
            .TVLevel = house.TVlevel,
            .HouseJindu = builds.HouseJindu,
            .JiajuJindu = builds.JiajuJindu,
            .Up = builds.JiajuUPlist,
            .HL = builds.HouseLevel,
            .JL = builds.JiajuUp,
            .WorkTimeNoticeControl = house.WorkTimeNoticeControl,
            .FansLetterBoxControl = house.FansLetterBoxControl,
            .PatControl = house.PatControl,
            .RewardShowBoxControl = house.RewardShowBoxControl,
            .LetterList = LetterManerge::S->Lelist};
}

TypeThemeSaves SaveTheme() { return {Bookmanerge::S->BookThemeList}; }

std::optional<CaogaoSaves> SaveDraft() {
    // Without a value, SaveList::ToFiles puts no draft file among the slot's files.
    if (!TheCreating::Drafting)
        return std::nullopt;
    const TheCreating& draft = *TheCreating::S;
    return CaogaoSaves{draft.TTN[0], draft.TTN[1], draft.TheEndNum, draft.TheCreatNum, draft.PPS};
}

std::optional<TheUpdateingBookItem> SaveUpdating() {
    if (!TheUpdatingBook::Uploading)
        return std::nullopt;
    return TheUpdatingBook::CurrentBook();
}

std::string SaveRoleDataModel() {
    RoleDataModel& model = RoleDataModel::Instance();
    // The house file names the kinds in the furniture queue, and the record holds their ids.
    model.SaveJiaJuData(LevelUp::S->JiajuCurUpIdList);
    // A load reports the shown skills, which drift unreported. Doing so here makes it find the record as it was left.
    AchievementManager::Instance().ChangeProcess(TaskType::fourDNum, Role::Skill());
    // Encoded last, so that the bytes hold both updates made above.
    return model.Record().SerializeAsString();
}

} // namespace

void SavesManage::OnFrame() {
    const int hour = Main::S->TimeShow();
    // Save starts true and is cleared only by an hour past 8, so a component created at 6 or at 8
    // calls for no save that morning. Once 9 has been seen, the next 8 sets it again and calls for
    // one save, however many frames that hour lasts.
    if (hour > autosaveHour)
        Save = false;
    if (hour == autosaveHour && !std::exchange(Save, true))
        due_ = true;
    // The award ceremony can pass the hour. No save holds an open card, so one made now would lose the prize.
    if (!due_ || EventMake::S->IsCardOpen())
        return;
    // Cleared before the attempt, so a save that fails is not tried again until the next morning.
    due_ = false;
    const bool saved = ArchiveMgr::Instance->AutoSave();
    // A save that waited for a card may come after 8, and then the greeting is left out. A failed
    // save does not hold it back.
    if (hour == autosaveHour)
        ThinkandCom::S->Addthink("早上好！");
    if (saved)
        Log::Info("自动存档成功");
}

SaveList SavesManage::MakeSaves() {
    SaveList saves = SceneState();
    saves.record = SaveRoleDataModel();
    return saves;
}

SaveList SavesManage::SceneState() {
    // The values follow the order of SaveList's members. The empty last one is the record, which
    // MakeSaves fills in.
    return {SavePerson(), SaveHouse(), SaveTheme(), SaveDraft(), SaveUpdating(), FinshBook::S->F_books, {}};
}

} // namespace ink
