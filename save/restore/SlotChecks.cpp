/*
 * Refuses a slot whose values the game could not use, by throwing a DamagedSave at the first check
 * that fails. ReadSlot calls CheckGame last, on the assembled SaveList, while ReadDraft calls
 * CheckDraft alone, so that ReadSlot can catch its throw and drop only the draft. WriteSlot also
 * passes its files through ReadSlot before it replaces a slot, so a limit that is too tight makes
 * saving fail as well as loading. Several limits come from DataTable and HouseManage::S, which
 * must be filled before a check runs.
 */
#include "save/restore/SlotChecks.h"

#include <cmath>

#include <fmt/format.h>

#include "RoleInfo.pb.h"
#include "day/author/Role.h"
#include "day/clock/Main.h"
#include "day/house/HouseManage.h"
#include "framework/common/CommonUtil.h"
#include "framework/tables/DataTable.h"
#include "save/files/SavedValue.h"
#include "writing/catalogue/Catalogue.h"
#include "writing/strategies/Celus.h"

namespace ink {
namespace {

/// No play brings a counter near this, and the rules can add a few such numbers without overflow.
constexpr int vast = 100'000'000;
/// Lower, so that the values which a book derives from the skills stay within the limit above.
constexpr int vastSkill = 1'000'000;
/// The same for a book's readers, scores and the like. One that grew to infinity could never be saved again.
constexpr double vastFigure = 1e12;
constexpr int lastSex = 2;
constexpr int lastOutingLevel = 10;
constexpr int noDate = -1;

// The problem text is built by the caller even when the check holds. The exception gets a string
// of its own, as the view may point into a temporary.
void Require(bool holds, std::string_view problem) {
    if (!holds)
        throw DamagedSave(std::string(problem));
}

// Both ends belong to the range. If `most` is below `least`, no value passes, which CheckFurniture
// relies on.
void RequireWithin(std::string_view key, int value, int least, int most) {
    if (value < least || value > most)
        throw DamagedSave(fmt::format("{} is {}, which is not within {} to {}", key, value, least, most));
}

// An empty list passes, and an error names the key but not the position of the entry.
template <class Values> void RequireAllWithin(std::string_view key, const Values& values, int least, int most) {
    for (const int value : values)
        RequireWithin(key, value, least, most);
}

// Both parameters are strings, so swapped arguments would compile and refuse sound covers.
void RequireCover(const std::string& type, const std::string& theme) {
    Require(IsBookType(type), "unknown type " + type);
    Require(IsBookTheme(theme), "unknown theme " + theme);
}

void CheckPerson(const RoleSaves& person) {
    Require(!person.Name.empty(), "the pen name is empty");
    RequireWithin("Sex", person.Sex, 0, lastSex);
    RequireWithin("Age", person.Age, Role::firstAge, vast);
    RequireWithin("Moon", person.Moon, 1, Main::monthsPerYear);
    RequireWithin("Day", person.Day, 1, Main::daysPerMonth);
    // The upper end is the count of hours itself, not the last hour, so a day's end passes as well
    // as its start.
    RequireWithin("Houre", person.Houre, 0, Main::hoursPerDay);
    // Events copy the calendar, and may catch it one past its end while it rolls over.
    RequireAllWithin("Days", person.Days, noDate, Main::daysPerMonth + 1);
    RequireAllWithin("Moons", person.Moons, noDate, Main::monthsPerYear + 1);
    RequireWithin("Light", person.Light, -vast, vast);
    RequireWithin("Enegy", person.Enegy, -vast, vast);
    RequireWithin("Speed", person.Speed, 0, vast);
    RequireAllWithin("Skills", person.Skills, -vastSkill, vastSkill);
    // The longer of the two ranges counts: with 3 activities level 10 still passes, and with 14 so
    // does level 14.
    RequireWithin("Level", person.Level, 0,
                  std::max(lastOutingLevel, static_cast<int>(DataTable::_activityList.size())));
    RequireWithin("Type", person.Type, static_cast<int>(Strategy::None), strategyCount - 1);
}

// Holds each level against the number of rows its kind has in the house tables, less the pieces of
// that kind still waiting in the queue.
void CheckFurniture(const HouseSaves& house) {
    struct Piece {
        FurnitureType kind;
        const char* key;
        int level;
        int firstLevel;
        /// The first level has a row of its own, where other kinds start with nothing.
        bool isOwnedFromStart;
    };
    using enum FurnitureType;
    for (const Piece& piece : {Piece{Pad, "DeskLevel", house.DeskLevel, 0, true},
                               {Bed, "BedLevel", house.BedLevel, 0, true},
                               {Bookcase, "BookcaseLevel", house.BookcaseLevel, HouseManage::firstBookcase, true},
                               {TV, "TVLevel", house.TVLevel, HouseManage::noAppliance, false},
                               {Air, "AircontrolLevel", house.AircontrolLevel, HouseManage::noAppliance, false},
                               {WorkTimeNotice, "WorkTimeNoticeControl", house.WorkTimeNoticeControl, 0, false},
                               {FansLetterBox, "FansLetterBoxControl", house.FansLetterBoxControl, 0, false},
                               {Pat, "PatControl", house.PatControl, 0, false},
                               {RewardShowBox, "RewardShowBoxControl", house.RewardShowBoxControl, 0, false}}) {
        const int rows = static_cast<int>(HouseManage::S->B.Of(piece.kind)->size());
        // With 4 rows, a kind owned from the start has 3 upgrades left, as its first row is the
        // first level; another kind has 4.
        const int upgrades = piece.isOwnedFromStart ? std::max(0, rows - 1) : rows;
        // What waits in the queue needs a row too, once it is built.
        const int queued = static_cast<int>(std::ranges::count(house.Up, piece.kind, FurnitureKindNamed));
        // With 4 rows, a first level of 0 and one piece queued, an owned kind may stand at 2 at
        // most and another at 3. A queue longer than the upgrades pushes the limit below the first
        // level, so every level is refused.
        RequireWithin(piece.key, piece.level, piece.firstLevel, piece.firstLevel + upgrades - queued);
    }
}

void CheckHouse(const HouseSaves& house) {
    RequireWithin("HouseLevel", house.HouseLevel, 1, HouseManage::largestHouse);
    Require(house.HouseLevel % 2 == 1, "no house has an even level");
    RequireWithin("HouseJindu", house.HouseJindu, 0, vast);
    RequireWithin("JiajuJindu", house.JiajuJindu, 0, vast);
    // The reverse passes: a queue may hold pieces while no build runs.
    Require(!house.JL || !house.Up.empty(), "a furniture build runs, but its queue is empty");
    // An unknown name would count towards no kind in CheckFurniture and slip past its limits, so
    // it is refused here.
    for (const std::string& kind : house.Up)
        Require(FurnitureKindNamed(kind) != FurnitureType::None, "unknown furniture " + kind);
    CheckFurniture(house);
}

void CheckBook(const TheUpdateingBookItem& book) {
    RequireCover(book.Typetext, book.Themetext);
    RequireAllWithin("Natures", book.Natures, -vast, vast);
    // A NaN fails too, since every comparison with it is false; testing for `> vastFigure` instead
    // would let it through.
    for (const double figure : {book.Hot, book.HotNow, book.Users, book.JichuScore, book.FitScoer, book.Updateday,
                                book.Scoer, book.GoalScoer, book.Rank})
        Require(std::abs(figure) <= vastFigure, "a figure of the book is too large");
    // Both pass into the author's inspiration.
    for (const double inspiration : {book.LightScoer, book.Light})
        Require(inspiration >= 0 && inspiration <= vast, "the book's inspiration is impossible");
    RequireWithin("Chapter", book.Chapter, 1, vast);
    RequireWithin("Zishu", book.Zishu, 1, vast);
    RequireWithin("NowZiShu", book.NowZiShu, TheUpdateingBookItem::none, vast);
    RequireWithin("End", book.End, TheUpdateingBookItem::none, vast);
    RequireWithin("Keng", book.Keng, 0, vast);
    RequireWithin("Jiang", book.Jiang, 0, vast);
    // A contract state read from a file can hold a number that no enumerator has, hence the check
    // on the plain integer.
    for (const ContractState state : {book.Sign1, book.Sign2, book.Sign3, book.Sign4, book.Sign5})
        RequireWithin("a contract", static_cast<int>(state), 0, static_cast<int>(ContractState::Released));
}

// Parses the bytes into a local record only to check them; the SaveList keeps the bytes as they
// are.
void CheckRecord(const std::string& bytes) {
    RoleData::RoleInfo record;
    Require(record.ParseFromString(bytes), "the record does not parse");

    // A record without targets takes them from the shown skills.
    const auto& targets = record.propertydata().fakeskill();
    // A list that is only partly filled is refused, while one longer than the skills passes.
    Require(targets.empty() || targets.size() >= std::ssize(Role::Skill()), "the record lacks a skill target");
    RequireAllWithin("fakeSkill", targets, -vastSkill, vastSkill);

    const RoleData::TaskData& tasks = record.alltaskdata();
    // Only the lengths are compared, so two empty lists pass.
    Require(tasks.taskidlist_size() == tasks.taskstatuslist_size(), "the task lists differ in length");
    const RoleData::ItemModel& items = record.itemmodel();
    Require(items.itemidlist_size() == items.itemdatalist_size() && items.itemidlist_size() == items.onlyidlist_size(),
            "the item lists differ in length");

    for (const std::string& id : record.jiajudata().curupdatingjiajulist())
        Require(DataTable::furnitureDic.contains(CommonUtil::ToInt32(id)), "unknown furniture " + id);
    // BoxOffice is used as an index, so the list must be longer than it: an index of 3 would need
    // 4 incomes.
    for (const RoleData::FinishBookData& book : record.bookdata().finishbookdatalist())
        Require(book.shourus_size() > int{TheUpdateingBookItem::BoxOffice}, "a finished book lacks an income");
}

} // namespace

void CheckGame(const SaveList& game) {
    CheckPerson(game.rolesaves);
    CheckHouse(game.housesaves);
    // A slot without a running book is sound, and the pointer-like access needs this test first.
    if (game.Updating)
        CheckBook(*game.Updating);
    CheckRecord(game.record);
}

void CheckDraft(const CaogaoSaves& draft) {
    // The type comes first, so TTa is looked up among the types and TTt among the themes.
    RequireCover(draft.TTa, draft.TTt);
    RequireAllWithin("EndNum", draft.EndNum, -vast, vast);
}

} // namespace ink
