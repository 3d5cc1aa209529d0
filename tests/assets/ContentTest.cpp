/*
 * One test starts the game as far as the title, then runs twelve check functions over the rows in
 * DataTable and over the JSON text resources. The checks read cells through Number and Numbers,
 * which fail the test on text that does not parse, and use the Expect helpers to follow ids and
 * picture names to what they refer to. Rules between rows, such as rising thresholds or linked
 * tasks, are tested in row order, so the order of rows in a table matters as much as their
 * contents. The checks only read the tables, keep their findings in local variables and do not
 * depend on each other's order.
 */
#include <array>
#include <set>

#include "day/author/RoleManager.h"
#include "framework/tables/DataTable.h"
#include "framework/tables/SettingIdConstant.h"
#include "framework/tables/TextResource.h"
#include "platform/base/Numbers.h"
#include "progress/counters/TaskType.h"
#include "tests/support/GameTest.h"
#include "writing/catalogue/Book.h"
#include "writing/catalogue/Catalogue.h"

// The game reads its tables leniently, so a slip in one would quietly count as 0. Here they are read strictly.

namespace ink {
namespace {

using Json = nlohmann::json;
using Texts = std::vector<std::string>;
using TextLists = std::map<std::string, Texts>;
using testing::AnyOf;
using testing::Contains;
using testing::Each;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

// A failed parse is reported and then counts as 0, so the rest of the row is still examined. An
// ASSERT could not be used here, since it needs a function that returns void.
template <class T = int> T Number(std::string_view text) {
    const std::optional<T> number = ParseNumber<T>(text);
    EXPECT_TRUE(number) << '"' << text << "\" is no number";
    return number.value_or(0);
}

// Turns "1|10001|5" into 1, 10001, 5. Empty text gives an empty list and is never split, so an
// empty cell counts as no numbers, not as one bad number.
std::vector<int> Numbers(std::string_view text) {
    std::vector<int> numbers;
    for (const std::string& piece : text.empty() ? Texts() : Split(text, '|'))
        numbers.push_back(Number(piece));
    return numbers;
}

// Looks for a neighbouring pair whose left value is greater than or equal to the right one. The
// rise is therefore strict: 1, 3, 5 passes and 1, 3, 3 fails. A list of no values or one value
// passes.
template <class List> bool Rises(const List& values) {
    return std::ranges::adjacent_find(values, std::greater_equal()) == values.end();
}

// Keeps the order of the rows, which is what lets Rises judge a whole column.
template <class Row> std::vector<int> ColumnOf(const std::vector<Row>& rows, Cell Row::*cell) {
    std::vector<int> values;
    for (const Row& row : rows)
        values.push_back(Number(row.*cell));
    return values;
}

void ExpectPicture(const std::string& path) { EXPECT_TRUE(TheAssets().FindPicture(path)) << "no picture " << path; }

// The name "game7" asks for Works/game7_0, Works/game7_1 and Works/game7_2, so a missing frame is
// reported by its own path.
void ExpectAnimation(const std::string& name) {
    for (const char* frame : {"_0", "_1", "_2"})
        ExpectPicture("Works/" + name + frame);
}

// Entries are parted by '$' and their three numbers by '|': a kind, an id and an amount. In
// "1|10001|5$2|10003|0" the first id is sought among the items and the second among the
// properties. An amount of 0 is allowed, a negative one is not.
void ExpectAwards(std::string_view text) {
    for (const std::string& entry : Split(text, '$')) {
        const std::vector<int> parts = Numbers(entry);
        // The three parts are indexed below, so a wrong count has to leave the function here. It
        // leaves only this function; the caller goes on with its row.
        ASSERT_THAT(parts, SizeIs(3)) << text;
        EXPECT_TRUE((parts[0] == 1 && DataTable::itemDic.contains(parts[1])) ||
                    (parts[0] == 2 && DataTable::propertyDic.contains(parts[1])))
            << entry << " is neither an item nor a property";
        EXPECT_GE(parts[2], 0) << entry;
    }
}

// A map holds each key once, so a repeated id leaves it smaller than the list of rows. The default
// of 0 for the last parameter means that no particular id is demanded, because the loop below
// starts at 10001.
template <class Rows, class Map> void ExpectIds(const Rows& rows, const Map& byId, int lastThatCodeNames = 0) {
    EXPECT_THAT(rows, Not(IsEmpty())) << TypeName(typeid(typename Rows::value_type));
    EXPECT_EQ(rows.size(), byId.size()) << "an id is used twice in " << TypeName(typeid(typename Rows::value_type));
    // Tables keyed by something other than int, such as the configuration that is looked up by
    // text, drop this loop at compile time.
    if constexpr (std::is_same_v<typename Map::key_type, int>) {
        for (int id = 10001; id <= lastThatCodeNames; ++id)
            EXPECT_TRUE(byId.contains(id)) << TypeName(typeid(typename Rows::value_type)) << " lacks " << id;
    }
}

void CheckIds() {
    using namespace SettingIdConstant;
    using Tables = DataTable;
    // The last id follows from the number of rows: three rows demand 10001, 10002 and 10003.
    // Together with the equal sizes, this leaves no room for a gap or a stray id.
    ExpectIds(Tables::_rdmnameList, Tables::rdmnameDic, 10000 + static_cast<int>(Tables::_rdmnameList.size()));
    ExpectIds(Tables::_taskList, Tables::task);
    // Where a constant is given, all ids from 10001 up to it must exist. Rows may be added after
    // it, but none up to it may be removed.
    ExpectIds(Tables::_itemList, Tables::itemDic, item_freeADTime);
    ExpectIds(Tables::_propertyList, Tables::propertyDic, Property_ReMen);
    ExpectIds(Tables::_activityList, Tables::activityDic, Activity_GhostwriteId);
    ExpectIds(Tables::_studyList, Tables::studyDic, Study_Pen);
    ExpectIds(Tables::_themeList, Tables::themeDic);
    ExpectIds(Tables::_gameConfigList, Tables::gameConfigDic);
    ExpectIds(Tables::_smallTipsList, Tables::smallTipsDic);
    ExpectIds(Tables::_specialbookList, Tables::specialbookDic);
    ExpectIds(Tables::_houseList, Tables::houseDic);
    ExpectIds(Tables::_furnitureList, Tables::furnitureDic);
    ExpectIds(Tables::_gameList, Tables::gameDic);
    ExpectIds(Tables::_commentList, Tables::commentDic);
    ExpectIds(Tables::_roleTitleList, Tables::roleTitleDic);
    EXPECT_TRUE(Tables::commentDic.contains(emptyCommentId));
    // All four ids must belong to the same furniture name. A missing id makes at() throw, which
    // ends this check and fails the test.
    for (const int phone : {Furniture_XiaoLingTong, Furniture_HongMi, Furniture_HuaWei, Furniture_Switch})
        EXPECT_EQ(Tables::furnitureDic.at(phone)->name, "MobilePhone");
    for (const char* key : {"BtnScale", "BtnScaleTime", "WindowScale", "WindowScaleTime", "WindowScaleBackTime"})
        EXPECT_GT(Number(Tables::gameConfigDic.at(key)->val), 0);
}

void CheckItemsAndProperties() {
    for (const ItemSetting& item : DataTable::_itemList) {
        // Adds the row's name to failures raised inside the helpers, which know only the text they
        // were given.
        SCOPED_TRACE(item.name);
        ExpectPicture("ICON/item/" + item.uiName);
        EXPECT_THAT(item.overLay, AnyOf("0", "1"));
        // If the smaller of the two is not negative, neither is the other.
        EXPECT_GE(std::min(Number(item.maxCount), Number(item.maxOverLay)), 0);
        // Items of this type hold a range as two numbers, the lower first. "10|50" passes, while
        // "50|10" and "10|10" fail. CheckTitles demands this type for its red bags.
        if (item.itemType == "5") {
            EXPECT_THAT(Numbers(item.param), SizeIs(2));
            EXPECT_TRUE(Rises(Numbers(item.param)));
        }
    }
    for (const PropertySetting& property : DataTable::_propertyList)
        ExpectPicture("ICON/property/" + property.uiName);
}

Texts WebsiteNames() {
    const Json resource = ReadTextResource<Json>("Booknet");
    Texts names;
    for (const Json& site : resource.at("Booknet"))
        names.push_back(site.at("Name"));
    return names;
}

// The type decides how the goal is written. Most types take one figure, such as "5"; four of them
// put a subject before it, so "10002|5" for ActivityNum means activity 10002 and the figure 5.
void CheckGoal(const TaskSetting& task) {
    const int number = Number(task.type);
    const auto type = static_cast<TaskType>(number);
    // The numbers form two separate blocks, and the next check takes three out of the second one.
    // A new TaskType outside these blocks has to be admitted here as well.
    EXPECT_TRUE((number >= 1 && number <= 10) || (number >= 101 && number <= 128));
    EXPECT_THAT(number, Not(AnyOf(114, 118, 126))) << "nothing counts this type";

    const Texts goal = Split(task.param, '|');
    // Two parts is the rule for the types with a subject; the last branch lowers it to one for the
    // rest.
    std::size_t parts = 2;
    if (type == TaskType::ActivityGetPropertyTimes) {
        EXPECT_TRUE(DataTable::propertyDic.contains(Number(goal[0])));
    } else if (type == TaskType::ActivityNum) {
        EXPECT_TRUE(DataTable::activityDic.contains(Number(goal[0])));
    } else if (type == TaskType::StudyNum) {
        EXPECT_TRUE(DataTable::studyDic.contains(Number(goal[0])));
    } else if (type == TaskType::HighestScoreInDifferentNet) {
        EXPECT_THAT(WebsiteNames(), Contains(goal[0]));
    } else {
        parts = 1;
    }
    EXPECT_THAT(goal, SizeIs(parts));
    // Read as double because a goal may have a fraction. The figure is the last part in both forms
    // of the goal.
    EXPECT_GT(Number<double>(goal.back()), 0);
    // This is a comparison of text, so a goal of "5" with a target of "5.0" fails although the
    // numbers are equal.
    EXPECT_THAT(task.targetNum, AnyOf("-1", goal.back())) << "the bar ends elsewhere than the goal";
}

/// A task is judged before it is listed. If it could be done ahead of the task that it waits for, its red dot would
/// lead the player to a list with nothing to collect.
void CheckThatItCannotOvertake(const TaskSetting& task, const TaskSetting& before) {
    using enum TaskType;
    const auto type = static_cast<TaskType>(Number(task.type));
    // Tasks of different types may be linked only when they are neighbouring steps of a book's
    // life. StartBookTimes followed by UpLoadBookTimes passes; StartBookTimes followed by
    // StartUpdateTime fails, since a step is left out. The search returns an empty range when the
    // pair does not occur side by side in that order.
    if (task.type != before.type) {
        const std::array stepsOfABook{StartBookTimes, UpLoadBookTimes, StartUpdateTime, HighestChapter};
        const std::array steps{static_cast<TaskType>(Number(before.type)), type};
        EXPECT_FALSE(std::ranges::search(stepsOfABook, steps).empty());
        // Only a first time may lead on to the next step. If the earlier task asked for two books,
        // the first of them could already complete the later task.
        EXPECT_EQ(before.param, "1");
        return;
    }
    const Texts goal = Split(task.param, '|');
    const Texts easier = Split(before.param, '|');
    // Two figures can be compared only if they are about the same subject, so both goals must name
    // the same one.
    if (goal.size() > 1) {
        EXPECT_EQ(goal.front(), easier.front());
    }
    // The later goal must be the harder one. Going from 5 to 10 gives a rise of 5. For WeekRank
    // and HighestAward a lower figure is harder, so going from 100 to 50 gives -50, which is
    // turned into 50.
    const double rise = Number<double>(goal.back()) - Number<double>(easier.back());
    EXPECT_GT(type == WeekRank || type == HighestAward ? -rise : rise, 0);
}

void CheckTasks() {
    // "0" stands for waiting on no task, so it counts as seen from the start.
    std::set<std::string> earlier{"0"};
    for (const TaskSetting& task : DataTable::_taskList) {
        SCOPED_TRACE("task " + task.id);
        CheckGoal(task);
        ExpectAwards(task.award);
        EXPECT_THAT(task.bigType, AnyOf("1", "2", "3", "4"));
        // The flag and the type must agree both ways: type 4 is kept out of the panel and the
        // other three are shown in it.
        EXPECT_EQ(task.ShowInTaskPanel == "1", task.bigType != "4");
        // With every task after the one that it waits for, no chain is a ring.
        EXPECT_TRUE(earlier.contains(task.forTaskId));
        // Added only after the check above, so a task that waits for itself fails too.
        earlier.insert(task.id);
        if (task.forTaskId != "0")
            CheckThatItCannotOvertake(task, *DataTable::task.at(Number(task.forTaskId)));
        // The link has to hold in both directions: the task named as next must itself wait for
        // this one.
        if (task.nextTaskId != "0") {
            EXPECT_EQ(DataTable::task.at(Number(task.nextTaskId))->forTaskId, task.id);
        }
    }
}

void CheckTitles() {
    EXPECT_TRUE(Rises(ColumnOf(DataTable::_roleTitleList, &RoleTitleSetting::fans)));
    for (const RoleTitleSetting& title : DataTable::_roleTitleList) {
        SCOPED_TRACE(title.title);
        EXPECT_GE(Number<double>(title.worth), 0);
        // One weight for each of three red bags. As they add up to 100, each can be read as a
        // percentage.
        const std::vector<int> weights = Numbers(title.redBagWeight);
        ASSERT_THAT(weights, SizeIs(3));
        EXPECT_EQ(weights[0] + weights[1] + weights[2], 100);
        EXPECT_THAT(Numbers(title.redBagId), SizeIs(3));
        for (const int id : Numbers(title.redBagId))
            EXPECT_EQ(DataTable::itemDic.at(id)->itemType, "5");
        // Comparing addresses singles out the first row, the title that needs no task. Each later
        // title needs a task of type 107 whose goal is the same text as the title's fans, and
        // bigType 4 keeps that task out of the panel.
        if (&title != &DataTable::_roleTitleList.front()) {
            const TaskSetting& task = *DataTable::task.at(Number(title.taskId));
            EXPECT_EQ((Texts{task.bigType, task.type, task.param}), (Texts{"4", "107", title.fans}));
        }
    }
}

// Activities and studies share these columns, so one template serves both tables. Names need to be
// unique within one table only, because the set is made anew for each call.
template <class Row> void CheckTodoRows(const std::vector<Row>& rows) {
    std::set<std::string> names;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_TRUE(names.insert(row.name).second) << "progress is reported by name";
        ExpectAwards(row.consume);
        ExpectAwards(row.award);
        EXPECT_GT(Number(row.ADMulti), 1);
        ExpectPicture("ICON/activity/" + row.uiName);
        ExpectAnimation(row.AnimationUI);
    }
}

void CheckActivities() {
    CheckTodoRows(DataTable::_activityList);
    CheckTodoRows(DataTable::_studyList);
    EXPECT_TRUE(Rises(ColumnOf(DataTable::_activityList, &ActivitySetting::id))) << "outings unlock in row order";
    for (const ActivitySetting& activity : DataTable::_activityList) {
        SCOPED_TRACE(activity.name);
        // The weights set the number of outcomes, and the other lists must be as long, since they
        // are matched by position.
        const std::size_t outcomes = Numbers(activity.ExtraAddWeight).size();
        EXPECT_THAT(Numbers(activity.ExtraAddCount), SizeIs(outcomes));
        // Only rows whose first award is an item are held to the rules for jobs. With three
        // outcomes the first is ordinary and the last two are critical; with two, no ordinary one
        // would be left.
        if (activity.award.starts_with("1|")) {
            EXPECT_GT(outcomes, 2U) << "a job's last two outcomes are the critical ones";
            EXPECT_THAT(Split(activity.ExtraDes, '|'), SizeIs(outcomes));
            EXPECT_GT(Number(activity.LuckNum), 0);
        }
    }
}

// The four cells are parallel lists, one entry for each level. Levels "0|1|2" need three
// thresholds, three costs and three bonuses. The levels are only counted, while the other cells
// must hold numbers.
void CheckLadder(const Cell& levels, const Cell& thresholds, const Cell& costs, const Cell& bonuses) {
    for (const Cell* list : {&thresholds, &costs, &bonuses})
        EXPECT_THAT(Numbers(*list), SizeIs(Split(levels, '|').size()));
    EXPECT_TRUE(Rises(Numbers(thresholds)));
}

void CheckGames() {
    for (const GameSetting& game : DataTable::_gameList) {
        SCOPED_TRACE(game.name);
        EXPECT_THAT(game.type, AnyOf("1", "2"));
        CheckLadder(game.vipLevel, game.vipUpgradeMoney, game.curVipLevelPlayNeedMoney, game.vipAddAward);
        CheckLadder(game.proficientLevel, game.proficientUpgradeStrength, game.curProLevelPlayNeedStrength,
                    game.proficientAddAward);
        ExpectAwards(game.baseAward);
        ExpectAwards(game.baseConsume);
        // The second part of the condition is a furniture id. With fewer than two parts at()
        // throws, which fails the test instead of reading past the end.
        EXPECT_TRUE(DataTable::furnitureDic.contains(Numbers(game.unlockCondition).at(1)));
        ExpectPicture("ICON/game/" + game.id);
        ExpectAnimation("game" + game.id);
    }
}

void CheckHousesAndFurniture() {
    const std::vector<int> houseLevels = ColumnOf(DataTable::_houseList, &HouseSetting::level);
    // Both the values and their order are fixed. The same list then limits the house levels that
    // furniture may ask for.
    EXPECT_THAT(houseLevels, testing::ElementsAre(1, 3, 5, 7));
    EXPECT_TRUE(Rises(ColumnOf(DataTable::_houseList, &HouseSetting::Price)));
    for (const HouseSetting& house : DataTable::_houseList)
        ExpectPicture("ICON/house/" + house.level);

    // Holds the latest row seen for each furniture name, so every piece can be compared with the
    // one below it even when families are mixed in the table.
    std::map<std::string, const FurnitureSetting*> lastOfFamily;
    for (const FurnitureSetting& piece : DataTable::_furnitureList) {
        SCOPED_TRACE(piece.showName);
        EXPECT_EQ(Number(piece.type), static_cast<int>(SettingIdConstant::JiaJuNameIdDic.at(piece.name)));
        EXPECT_THAT(houseLevels, Contains(Number(piece.houseLevel)));
        EXPECT_GE(std::min({Number(piece.sales), Number(piece.buff), Number(piece.condition)}), 0);
        ExpectPicture("ICON/item/" + piece.uiName);
        // Stores this piece and hands back the one before it. For a new name the map creates a
        // null pointer, so the first piece of a family takes the other branch.
        if (const FurnitureSetting* below = std::exchange(lastOfFamily[piece.name], &piece)) {
            EXPECT_EQ(Number(piece.level), Number(below->level) + 1);
            EXPECT_EQ(below->nextLevelId, piece.id);
        } else {
            EXPECT_THAT(piece.level, AnyOf("-1", "0"));
        }
    }
    // Each name was already found in the dictionary above, so equal sizes mean that every name
    // there has at least one piece.
    EXPECT_EQ(lastOfFamily.size(), SettingIdConstant::JiaJuNameIdDic.size());
}

void CheckComments() {
    std::set<std::string> pools;
    for (const CommentSetting& comment : DataTable::_commentList) {
        SCOPED_TRACE("comment " + comment.id);
        EXPECT_EQ(comment.isRedBag == "1", comment.comtype.starts_with("redBag"));
        std::string text = comment.des;
        // Once the known placeholders are taken out, a '[' that is left belongs to a misspelt or
        // unknown one.
        for (const char* placeholder : {"[小说名字]", "[题材]", "[作者名字]", "[章节数]"})
            text = ReplaceAll(text, placeholder, "");
        EXPECT_THAT(text, Not(Contains('[')));
        // The row for the empty comment belongs to no pool and would otherwise appear as an
        // unexpected one.
        if (Number(comment.id) != SettingIdConstant::emptyCommentId)
            pools.insert(comment.comtype + comment.comThemeName);
    }
    // The pools must match exactly: a missing one fails, and so does an extra one caused by a slip
    // in a type or theme name.
    std::set<std::string> expected{"inBegin",       "inEndBad",      "inEndGood",    "redBagGood",   "redBagBad",
                                   "goodMoreThan6", "goodLessThan6", "badLessThan6", "badMoreThan6", "commonMiddle"};
    for (const std::string_view theme : bookThemes)
        expected.emplace(theme);
    EXPECT_EQ(pools, expected);
}

void CheckCatalogue() {
    const Texts levels{"0.2", "0.25", "0.3", "0.35", "0.4"};
    const Json rows = ReadTextResource<Json>("Fitness").at("Type");
    // The rows are indexed by book type below, so their number must be right before the loop
    // starts.
    ASSERT_EQ(rows.size(), bookTypes.size());
    std::set<std::size_t> wellMatched;
    for (std::size_t type = 0; type < bookTypes.size(); ++type) {
        Texts fits = rows[type].at("Theme");
        ASSERT_THAT(fits, SizeIs(1 + bookThemes.size()));
        EXPECT_EQ(fits.front(), bookTypes.at(type));
        fits.erase(fits.begin());
        // Compared as sets of text: each type must use all five levels at least once and nothing
        // else, so "0.20" would fail.
        EXPECT_EQ(std::set(fits.begin(), fits.end()), std::set(levels.begin(), levels.end())) << bookTypes.at(type);
        // Only "0.2" and "0.25" count as a good match. The theme's position is collected over all
        // types, so the final size equals the number of themes only if each has a good match
        // somewhere.
        for (std::size_t theme = 0; theme < fits.size(); ++theme)
            if (Number<double>(fits[theme]) <= 0.25)
                wellMatched.insert(theme);
        EXPECT_TRUE(Book::S->PictureOf(bookTypes.at(type)));
    }
    EXPECT_EQ(wellMatched.size(), bookThemes.size()) << "a theme goes well with no type";
    for (const std::string_view theme : bookThemes) {
        EXPECT_TRUE(DataTable::FindThemeSettingByName(theme)) << theme;
        EXPECT_TRUE(Book::S->PictureOf(theme)) << theme;
    }
    for (const SpecialBookSetting& book : DataTable::_specialbookList)
        EXPECT_THAT(Split(book.content, '|'), SizeIs(Number<std::uint64_t>(book.limitChapter)));
}

void CheckStrategies() {
    // A set of sets ignores the order within a pair, so the same two keywords swapped round count
    // as one pair.
    std::set<std::set<std::string>> pairs;
    std::set<std::string> keywords;
    int id = 0;
    for (const Json& strategy : ReadTextResource<Json>("Celue")) {
        EXPECT_EQ(strategy.at("ID"), std::to_string(id));
        EXPECT_EQ(strategy.at("Name"), RoleManager::Instance().GetCelveName(id++));
        const Texts pair{strategy.at("T1"), strategy.at("T2")};
        EXPECT_NE(pair[0], pair[1]);
        pairs.emplace(pair.begin(), pair.end());
        keywords.insert(pair.begin(), pair.end());
    }
    // Six keywords make 6 * 5 / 2 = 15 pairs. Fifteen strategies with fifteen different pairs
    // therefore cover every combination once.
    EXPECT_EQ(id, 15);
    EXPECT_THAT(pairs, SizeIs(15));
    EXPECT_THAT(keywords, testing::UnorderedElementsAre("日常", "热血", "悬念", "感情", "搞笑", "反转"));
}

void CheckWebsites() {
    EXPECT_THAT(WebsiteNames(), testing::UnorderedElementsAre("穿越网", "18K", "合连网", "终点网"));
    const Json resource = ReadTextResource<Json>("Booknet");
    for (const Json& site : resource.at("Booknet")) {
        for (const char* key : {"Users", "Pay", "Words", "Hot", "Light", "Quan", "Jianyi", "Param"})
            EXPECT_GT(Number<double>(site.at(key).get<std::string>()), 0) << key;
        std::vector<int> bands;
        for (const std::string& band : site.at("Num").get<Texts>())
            bands.push_back(Number(band));
        EXPECT_TRUE(bands.size() == 6 && Rises(bands)) << site.at("Name");
    }
}

/// Names and figures in turn, the highest figure first.
void CheckRanking(const Texts& list, std::size_t places) {
    ASSERT_THAT(list, SizeIs(2 * places));
    std::vector<int> fromTheBottom;
    // Steps back over the figures at the odd positions. For 甲, 300, 乙, 200 it collects 200 and
    // then 300, which rises. The index is unsigned and reaches 0 only from an even size, which the
    // ASSERT above ensures. Equal figures fail.
    for (std::size_t i = list.size(); i > 0; i -= 2)
        fromTheBottom.push_back(Number(list[i - 1]));
    EXPECT_TRUE(Rises(fromTheBottom));
}

void CheckOtherTexts() {
    const auto comments = ReadTextResource<TextLists>("Com");
    // These are minimum sizes, so a list may grow freely but not fall below the number given here.
    const std::map<std::string, std::size_t> entriesRead{{"FansGood", 5},   {"FansBad", 5},   {"UploadSpeedBad", 5},
                                                         {"Fitness", 4},    {"LightGood", 4}, {"JichuGood", 7},
                                                         {"ChaperGood", 5}, {"ChapterBad", 5}};
    for (const auto& [name, count] : entriesRead)
        EXPECT_GE(comments.at(name).size(), count) << name;

    const auto letters = ReadTextResource<TextLists>("Letter");
    // A letter is four texts: three that must not be empty and then its fixed code.
    const std::map<std::string, std::string> codes{
        {"Qianyue", "A126SD"}, {"Shangjia", "GS5123"}, {"Chuban", "KA6554"}, {"TV", "GE2333"}, {"Movie", "VSA235"}};
    for (const auto& [name, code] : codes)
        EXPECT_THAT(letters.at(name), testing::ElementsAre(Not(""), Not(""), Not(""), code));

    CheckRanking(ReadTextResource<TextLists>("Rank").at("RoleRank"), 10);
    CheckRanking(ReadTextResource<TextLists>("Rank").at("BookRank"), 20);
    for (const char* kind : {"drafting", "uploading"})
        EXPECT_THAT(ReadTextResource<TextLists>("Think").at(kind), Not(IsEmpty()));
    EXPECT_THAT(ReadTextResource<std::vector<Texts>>("Gui"), testing::AllOf(SizeIs(14), Each(Not(IsEmpty()))));
}

using ContentTest = GameTest;

TEST_F(ContentTest, TheShippedTablesTextsAndPicturesAgree) {
    StartToTitle();
    // Each check is wrapped on its own, so an exception, for example from at() on a missing id,
    // fails the test and ends that check, while the following ones still run.
    for (const auto check :
         {CheckIds, CheckItemsAndProperties, CheckTasks, CheckTitles, CheckActivities, CheckGames,
          CheckHousesAndFurniture, CheckComments, CheckCatalogue, CheckStrategies, CheckWebsites, CheckOtherTexts})
        EXPECT_NO_THROW(check());
}

} // namespace
} // namespace ink
