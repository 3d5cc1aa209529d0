/*
 * Puts a saved slot back into the running scene. StartNew::LoadSaves reads and checks the slot
 * first, and only a slot that was accepted reaches the Restore functions, which copy its values
 * into the scene's singletons. Their order matters: the person comes first because the book needs
 * the clock and the letters need the author's name. A damaged draft or a failure in the letters is
 * logged and reported to the player, and the rest of the load goes on.
 */
#include "day/activities/LightandStudy.h"
#include "day/author/Role.h"
#include "day/clock/Main.h"
#include "day/house/HouseManage.h"
#include "day/house/LevelUp.h"
#include "day/title/StartNew.h"
#include "platform/scene/Guarded.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Label.h"
#include "progress/guide/Guide.h"
#include "publishing/events/EventMake.h"
#include "publishing/finished/FinshBook.h"
#include "publishing/letters/LetterManerge.h"
#include "publishing/notices/MessageText.h"
#include "publishing/notices/Tongzhi.h"
#include "publishing/serialhud/UploadingShow.h"
#include "save/files/SavedValue.h"
#include "save/files/SavesManage.h"
#include "save/restore/SlotReader.h"
#include "save/slots/ArchiveMgr.h"
#include "save/slots/SlotStore.h"
#include "writing/catalogue/Bookmanerge.h"
#include "writing/catalogue/Fitness.h"
#include "writing/drafting/CreatBook.h"
#include "writing/drafting/TheCreating.h"
#include "writing/serial/TheUpdatingBook.h"

namespace ink {
namespace {

/// Nothing for a slot that is refused; the player has then been told.
std::optional<ReadableSlot> ReadOrRefuse(const SlotStore& store) {
    try {
        const SlotFiles files = store.Read();
        // A slot without the person file counts as empty, whatever other files it holds.
        if (files.contains(SlotFile::person))
            return ReadSlot(files, SavesManage::SceneState());
        Tongzhi::S->CreatTongzhi("没有存档");
    } catch (const std::runtime_error& failure) {
        // The cause goes to the log, while the player sees only a general message. Exceptions that
        // are not runtime errors pass through to the caller.
        Log::Warning("the slot is refused: {}", failure.what());
        Tongzhi::S->CreatTongzhi("存档已损坏，无法载入");
    }
    return std::nullopt;
}

// The saved person is spread over several objects: the author, the clock and money, the events,
// the guide and the plans for the next book. LoadSaves runs this before the steps that read the
// name or the time.
void RestorePerson(const RoleSaves& person) {
    Role::Name = person.Name;
    Role::Sex = person.Sex;
    Role::Light = person.Light;
    Role::Fans = person.Fans;
    Role::Speed = person.Speed;
    Role::Skill() = person.Skills;
    Role::SetEnegy(person.Enegy);
    Role::S->Age = person.Age;
    Role::S->HighestDingyue = person.Higest;

    Main::SetMoney(person.Money);
    Main::S->MoneyIncres = person.Money;
    Main::S->SetTime(person.Houre);
    Main::Day = person.Day;
    Main::Moon = person.Moon;

    EventMake::S->Days = person.Days;
    EventMake::S->Moon = person.Moons;
    Guide::S->Guides = person.Guides;
    LightandStudy::S->Level = person.Level;
    Fitness::S->Hots = {person.HotType, person.HotTheme};
    TheUpdatingBook::S->Type = person.Type;
    TheUpdatingBook::S->Celues = person.Celus;
}

void RestoreHouse(const HouseSaves& saved) {
    HouseManage& house = *HouseManage::S;
    house.HouseLevel = saved.HouseLevel;
    house.DeskLevel = saved.DeskLevel;
    house.BedLevel = saved.BedLevel;
    house.BookCase = saved.BookcaseLevel;
    house.AirControl = saved.AircontrolLevel;
    house.TVlevel = saved.TVLevel;
    house.WorkTimeNoticeControl = saved.WorkTimeNoticeControl;
    house.FansLetterBoxControl = saved.FansLetterBoxControl;
    house.PatControl = saved.PatControl;
    house.RewardShowBoxControl = saved.RewardShowBoxControl;

    LevelUp& builds = *LevelUp::S;
    builds.HouseLevel = saved.HL;
    builds.HouseJindu = saved.HouseJindu;
    builds.JiajuUp = saved.JL;
    builds.JiajuJindu = saved.JiajuJindu;
    builds.JiajuUPlist = saved.Up;
}

void RestoreDraft(const CaogaoSaves& saved) {
    TheCreating& draft = *TheCreating::S;
    draft.TTN = {saved.TTt, saved.TTa};
    draft.TheCreatNum = saved.NowNum;
    draft.TheEndNum = saved.EndNum;
    draft.PPS = saved.Process;
    // Called once the title, the numbers and the progress are all in place.
    draft.TakeUp();
}

// Reached when the slot has no usable draft but its reading reported damage. The load continues
// without the draft.
void DropDraft(const SlotStore& store, const std::string& damage) {
    Log::Error("存档出错{}", damage);
    // Its bytes stay in the slot, where the next save carries them on.
    Guarded([&] { store.SetAside(SlotFile::draft); });
    MessageText::S->CreatMessage("因为一些不知名的原因，你在创的书稿被两个黑衣人带走销毁了。");
}

void RestoreBook(const TheUpdateingBookItem& book) {
    TheUpdatingBook& serial = *TheUpdatingBook::S;
    serial.UpdatingBook = book;
    serial.UserGoal = book.Users;
    // Relies on RestorePerson having set the clock; run earlier, it would take the hour from
    // before the load.
    serial.SkipToHour(Main::S->time());
    TheUpdatingBook::Uploading = true;
    CreatBook::IsWriting = true;
    TheCreating::S->CreatType(false);
    UploadingShow::S->CreatUpload(book);
    // Written after CreatUpload has been given the book, with one decimal: a heat of 12 shows as
    // "12.0°".
    UploadingShow::S->Hot->SetText(FormatFixed(book.Hot, 1) + "°");
    // Contract states are ordered, so this takes in Signed and those after it. For such a book the
    // sale name is set again and the premiere event is marked.
    if (book.Sign5 >= ContractState::Signed) {
        serial.SaleBook = book.Name;
        EventMake::S->Bevent.at(static_cast<std::size_t>(BookEventIndex::Premiere)) = true;
    }
}

// The card is first reset, so a slot with neither draft nor book leaves neither on show. A
// readable draft takes precedence over a damage report, and when both are absent there was nothing
// to restore. The book is handled separately from the draft and comes after it.
void RestoreLowerCard(const SlotStore& store, const ReadableSlot& slot) {
    const SaveList& game = slot.game;
    TheCreating::S->CreatType(false);
    UploadingShow::S->HideUpload();
    if (game.Draftfile)
        RestoreDraft(*game.Draftfile);
    else if (!slot.draftDamage.empty())
        DropDraft(store, slot.draftDamage);
    if (game.Updating)
        RestoreBook(*game.Updating);
}

void RestoreLetters(const SaveList& game) {
    // Assigned outside the try, so the saved list is kept even when rebuilding the letters fails.
    LetterManerge::S->Lelist = game.housesaves.LetterList;
    try {
        // Without a book in serial the first argument is an empty string. The name is the one
        // RestorePerson has just set.
        LetterManerge::S->RestoreLetters(game.Updating ? game.Updating->Net : "", Role::Name);
    } catch (const std::exception& failure) {
        Log::Error("{}", failure.what());
        Tongzhi::S->CreatTongzhi("异常4");
    }
}

} // namespace

bool StartNew::LoadSaves() {
    const SlotStore store(ArchiveMgr::Instance->FocusedArchive());
    const std::optional<ReadableSlot> slot = ReadOrRefuse(store);
    // Nothing has been restored yet, so a refused slot leaves the running game's values as they
    // were.
    if (!slot)
        return false;

    // The slot has been read whole before any of it is restored, but the log tells the restore in the order of the
    // files and their keys: what their reading had to say comes first, and the draft, the book and the letters after.
    const SaveList& game = slot->game;
    FindInScene("Events")->DestroyChildren();
    for (const auto& [level, line] : slot->notes)
        Log::Write(level, line);
    RestorePerson(game.rolesaves);
    // An incomplete person is restored all the same, and the player is told of it afterwards.
    if (slot->personIsIncomplete)
        Tongzhi::S->CreatTongzhi("存档错误0");
    RestoreHouse(game.housesaves);
    for (const std::string& theme : game.themelist.ThemeList)
        Bookmanerge::S->Unlock(theme);
    RestoreLowerCard(store, *slot);
    RestoreLetters(game);
    FinshBook::S->F_books = game.finishedBooks;
    // Turned on last, after the clock, the book and the letters have been given their saved state.
    Main::TimeFlow = true;
    return true;
}

} // namespace ink
