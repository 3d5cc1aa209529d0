/*
 * Applies the author's rules to numbers that live in Role and in the save record. Skills exist
 * twice: the record holds the targets that rewards move, and Role holds the shown values, which
 * LerpSkillToFakeSkill brings closer one small step per call. Other methods turn numbers into
 * titles, ratings and sentences, count down the chapters of an update strategy, and file a
 * finished book in the record.
 */
#include "day/author/RoleManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "RoleInfo.pb.h"
#include "day/author/Role.h"
#include "framework/common/CommonUtil.h"
#include "framework/tables/DataTable.h"
#include "framework/tables/SettingIdConstant.h"
#include "framework/ui/UIUtil.h"
#include "platform/base/Numbers.h"
#include "platform/ui/TextLayout.h"
#include "progress/counters/AchievementManager.h"
#include "publishing/finished/FinshBook.h"
#include "save/items/ItemManager.h"
#include "save/record/RoleDataModel.h"
#include "writing/serial/TheUpdateingBookItem.h"

namespace ink {
namespace {

constexpr int chaptersPerStrategy = 5;
constexpr int finishedBooksKept = 30;
constexpr double lastListedRank = 100;

// Looked up anew on each call, so no reference into the record is kept between calls.
RoleData::PropertyData& Targets() { return *RoleDataModel::Instance().Record().mutable_propertydata(); }

RoleData::BookData& Books() { return RoleDataModel::Instance().GetBookData(); }

// at() throws for an index outside the four skills; a negative one turns into a huge number and
// throws too.
int& ShownSkill(int index) { return Role::Skill().at(static_cast<std::size_t>(index)); }

/// A skill that lags far behind catches up faster.
int DriftStep(std::int64_t gap) {
    // Expects a positive gap. From 35 the steps are 3 and 3, down to 29, then 2 each down to 9,
    // then 1 each, so the target is never overshot.
    if (gap > 30)
        return 3;
    return gap > 10 ? 2 : 1;
}

} // namespace

void RoleManager::GetProperty(int propertyId, float count) {
    using namespace SettingIdConstant;
    // Cuts off the fraction for everything but fans, which take `count` as it is: 2.9 adds 2 to
    // the speed but 2.9 to the fans.
    const int whole = TruncateToInt(count);
    // Relies on the skill ids being consecutive and in the order of the skills, since the distance
    // from the first id becomes the index.
    if (propertyId >= Property_EnvirId && propertyId <= Property_PenId)
        AddFakeSkill(propertyId - Property_EnvirId, whole, true);
    else if (propertyId == Property_SpeedId)
        Role::Speed = SaturatingAdd(Role::Speed, whole);
    else if (propertyId == Property_Strenth)
        Role::SetEnegy(SaturatingAdd(Role::Enegy(), whole));
    else if (propertyId == Property_LightId)
        Role::Light = SaturatingAdd(Role::Light, whole);
    else if (propertyId == Property_FansId)
        Role::Fans += count;
    AchievementManager::Instance().ChangeProcess(TaskType::fourDNum, std::span<const int>(Role::Skill()));
}

void RoleManager::AddFakeSkill(int skillIndex, int val, bool add) {
    const int target = Targets().fakeskill(skillIndex);
    // Sums and differences stop at the limits of int instead of overflowing.
    Targets().set_fakeskill(skillIndex, add ? SaturatingAdd(target, val) : SaturatingSubtract(target, val));
}

std::vector<int> RoleManager::FindDifferentFromFakeToRealSkill() const {
    std::vector<int> different;
    for (int i = 0; i < std::ssize(Role::Skill()); ++i)
        if (ShownSkill(i) != Targets().fakeskill(i))
            different.push_back(i);
    return different;
}

void RoleManager::LerpSkillToFakeSkill(int i) {
    int& shown = ShownSkill(i);
    // Widened before subtracting, because the difference of two ints may not fit into an int.
    const std::int64_t gap = std::int64_t{Targets().fakeskill(i)} - shown;
    if (gap > 0)
        shown += DriftStep(gap);
    else if (gap < 0)
        shown -= DriftStep(-gap);
}

int RoleManager::GetRoleTitleSettingIndex(std::int64_t fans) const {
    const auto& ladder = DataTable::_roleTitleList;
    if (ladder.empty())
        return -1;
    std::size_t rung = 0;
    // Climbs until the next row asks for too many fans, so the ladder must be sorted upwards. With
    // rows at 0, 100 and 1000, 500 fans give row 1. The first row's own number is not read, which
    // makes row 0 the lowest answer.
    while (rung + 1 < ladder.size() && CommonUtil::ToInt64(ladder[rung + 1].fans) < fans)
        ++rung;
    return static_cast<int>(rung);
}

std::int64_t RoleManager::GetTotalToReceiveRedBagCount() const {
    std::uint64_t total = 0;
    // Adds up the sizes of the stacks, not their number: stacks of 3 and 5 give 8.
    for (const RoleData::ItemData& stack : ItemManager::Instance().FindMyTypeItemList(ItemType::RedBag))
        total += stack.count();
    return static_cast<std::int64_t>(total);
}

std::string RoleManager::Pingji(int num) const {
    struct Rating {
        int above;
        const char* word;
    };
    // Must stay sorted from high to low, because the first match wins. The limits themselves are
    // excluded: 161 is "好", 160 is "较好", and 30 falls through to "差".
    constexpr std::array<Rating, 5> ratings{{{160, "好"}, {130, "较好"}, {100, "不错"}, {60, "一般"}, {30, "较差"}}};
    for (const Rating& rating : ratings)
        if (num > rating.above)
            return rating.word;
    return "差";
}

std::string RoleManager::Dai() const {
    const std::vector<FinshedBooks>& books = FinshBook::S->F_books;
    if (books.empty())
        return "TA没有代表作。";
    // Needs at least one book, hence the early return above. Of several books with equal income,
    // the first in the list is taken.
    const FinshedBooks& best = *std::ranges::max_element(books, {}, &FinshedBooks::Money);
    // The book's name is escaped so that characters in it are not read as colour tags.
    return fmt::format("TA的代表作是<color=#D22F2F>《{}》</color>,为TA带来了<color=#D22F2F>{}</color>元的收入。",
                       EscapeMarkup(best.Name), UIUtil::ShowBigCount(best.Money));
}

void RoleManager::RefreshCelveChapter() { Books().set_remaincelvechapter(chaptersPerStrategy); }

void RoleManager::ClearCelveChapter() { Books().set_remaincelvechapter(0); }

void RoleManager::DecreaseCelveChapter() {
    // Stops at 0, so calls without a running strategy change nothing.
    if (const int remaining = Books().remaincelvechapter(); remaining > 0)
        Books().set_remaincelvechapter(remaining - 1);
}

std::string RoleManager::GetCelveName(int Type) const {
    // The position in this array is the strategy's number, so inserting or moving a name would
    // rename the others.
    constexpr std::array names{"汲取",     "虎躯一震", "吸量", "吸粉", "大热门", "肝帝", "蹿升", "摸鱼",
                               "红包收割", "低欲",     "负责", "隐忍", "突突突", "畅销", "IP"};
    // A number outside the array gives an empty string.
    return Type >= 0 && Type < std::ssize(names) ? names.at(static_cast<std::size_t>(Type)) : "";
}

void RoleManager::SaveFinishBook(const TheUpdateingBookItem& curBook, std::int64_t time) {
    auto& records = *Books().mutable_finishbookdatalist();
    // Makes room before adding: with 30 books on record the oldest, at the front, is dropped, and
    // the list stays at 30.
    if (records.size() >= finishedBooksKept)
        records.erase(records.begin());

    RoleData::FinishBookData& record = *records.Add();
    record.set_bookname(curBook.Name);
    record.set_net(curBook.Net);
    record.set_themename(curBook.Themetext);
    record.set_typename_(curBook.Typetext);
    record.mutable_shourus()->Assign(curBook.Shourus.begin(), curBook.Shourus.end());
    record.set_ifqianyue(curBook.Sign1 == ContractState::Signed);
    record.set_ifshangjia(curBook.Sign2 == ContractState::Signed);
    record.set_ifchuban(curBook.Sign3 == ContractState::Signed);
    record.set_iftv(curBook.Sign4 == ContractState::Signed);
    record.set_ifmovie(curBook.Sign5 >= ContractState::Signed);
    // The score is stored as text with one decimal, or as the words for "no rating" unless
    // Getscoer is 1.
    record.set_scoerwhenfinish(curBook.Getscoer == 1 ? FormatFixed(curBook.GoalScoer, 1) : "无评分");
    // Rank 100 is still written as a number; anything above it becomes the text for "not listed".
    record.set_rank(curBook.Rank > lastListedRank ? "未入榜" : FormatFixed(curBook.Rank, 0));
    record.set_awardcount(curBook.Jiang);
    record.set_chapter(curBook.Chapter);
    record.set_user(TruncateToInt64(curBook.Users));
    // Comes from the record's book data rather than from `curBook`, so that data must still belong
    // to this book when the method is called.
    record.set_lastdingyueearn(Books().forechapterdingyueshouru());
    record.set_finishtime(time);
    // Starts equal to the finish time, so the income to collect is counted from the moment the
    // book ends.
    record.set_lastgetofflinedingyuemoneytime(time);
}

} // namespace ink
