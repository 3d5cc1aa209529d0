/*
 * Exercises the player's record from its bytes on disk, through the model in memory, to the job
 * counters and the inventory kept inside it. Apart from the plain parsing test, each test first
 * brings the game to the title or into a new game, because the record, the wallet and the skills
 * are shared by the whole process. Loading tests write slot 3's file and let InitRoleCommand fill
 * the RoleDataModel singleton, which the assertions then read. Job and inventory tests replace
 * their data table, start the game and work on a fresh record. Scripted dice make the random draws
 * predictable.
 */
#include <sstream>

#include "RoleInfo.pb.h"
#include "day/author/Role.h"
#include "day/clock/Main.h"
#include "day/house/LevelUp.h"
#include "framework/common/CGameTime.h"
#include "framework/common/PathConstant.h"
#include "framework/events/TheMessage.h"
#include "save/items/ItemManager.h"
#include "save/record/InitRoleCommand.h"
#include "save/record/PairEntry.h"
#include "save/record/RoleDataModel.h"
#include "save/record/TimeManager.h"
#include "tests/support/GameTest.h"
#include "tests/support/TaskTable.h"

namespace ink {
namespace {

using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::Ge;
using testing::IsEmpty;
using testing::Le;
using testing::SizeIs;

// Reads hex numbers separated by spaces. They go through an int, as extraction into a char would
// take a single character instead of a number. The loop ends at the first token that is no hex
// number, so whatever follows it is dropped.
std::string Bytes(const std::string& hex) {
    std::string bytes;
    std::istringstream digits(hex);
    for (int byte = 0; digits >> std::hex >> byte;)
        bytes.push_back(static_cast<char>(byte));
    return bytes;
}

RoleDataModel& Model() { return RoleDataModel::Instance(); }

TEST(PairEntryTest, WhatIsNoNumberReadsAsZero) {
    // Each half falls back to 0 by itself: "Bed|2" keeps its 2, and "7|" keeps its 7. A third part
    // is dropped, and a minus sign is part of a number.
    const std::pair<const char*, const char*> cases[] = {
        {"10030|-1", "10030|-1"}, {"Bed|2", "0|2"}, {"7", "7|0"}, {"7|", "7|0"}, {"1|2|3", "1|2"}, {"", "0|0"}};
    for (const auto& [text, read] : cases)
        EXPECT_EQ(PairEntry::Parse(text).Text(), read) << text;
}

class RecordTest : public GameTest {
protected:
    // The write must come before Execute, which loads what slot 3's file then holds. An exception
    // from the load reaches the caller.
    static void LoadBytes(const std::string& bytes) {
        TheDevice().files->Write(PathConstant::GetFileSavePathByIndex(3, "RoleDataModel"), bytes);
        InitRoleCommand::Execute(3);
    }
};

TEST_F(RecordTest, BytesAreThoseThatSavesHold) {
    StartToTitle();
    InitRoleCommand::CheckIfRoleDataInit();
    // Each pair is a protobuf tag and a length of 0: 12 is field 2, 1A is field 3, and 2A to 52
    // are fields 5 to 10. The empty parts are thus present in the file, while the flag of field 4
    // takes no bytes as long as it is false.
    EXPECT_EQ(Model().Record().SerializeAsString(), Bytes("12 00 1A 00 2A 00 32 00 3A 00 42 00 4A 00 52 00"));

    Model().SetIdentify(true);
    for (const int target : {21, 22, 23, 24})
        Model().Record().mutable_propertydata()->add_fakeskill(target);
    // The flag now stands as 20 01. Field 10 holds six bytes: the tag 0A, the length 4, and the
    // targets 21 to 24 packed as 15 to 18 in hex.
    EXPECT_EQ(Model().Record().SerializeAsString(),
              Bytes("12 00 1A 00 20 01 2A 00 32 00 3A 00 42 00 4A 00 52 06 0A 04 15 16 17 18"));
}

TEST_F(RecordTest, ReadsUnpackedListsAndKeepsFieldsThatItDoesNotKnow) {
    StartToTitle();
    // Field 15 of the record comes first, and field 2 of the skill targets stands between their values.
    TheDevice().files->Write(PathConstant::GetFileSavePathByIndex(3, "RoleDataModel"),
                             Bytes("78 07 52 0A 08 15 08 16 10 09 08 17 08 18"));
    InitRoleCommand::LoadData(3);
    // The four targets come out packed in one list, the empty parts are filled in, and each
    // unknown field follows the known ones of its own message: 10 09 inside field 10, and 78 07 at
    // the very end. Field 10 shrinks from ten bytes to eight.
    EXPECT_EQ(Model().Record().SerializeAsString(),
              Bytes("12 00 1A 00 2A 00 32 00 3A 00 42 00 4A 00 52 08 0A 04 15 16 17 18 10 09 78 07"));
}

TEST_F(RecordTest, ANewAuthorHasTargetsAPhoneAndEveryTask) {
    // The second row with id 5 must add no second entry, and the order is the table's, not that of
    // the ids. Task 2 waits for 5, so it is listed from the start but not shown.
    ReplaceAsset(taskTableFile, TaskTable({{.id = 5}, {.id = 2, .after = 5}, {.id = 5}}));
    StartNewGame();
    const RoleData::RoleInfo& record = Model().Record();
    EXPECT_TRUE(Model().InitOk);
    EXPECT_THAT(record.propertydata().fakeskill(), AllOf(SizeIs(4), Each(AllOf(Ge(21), Le(28)))));
    EXPECT_THAT(record.jiajudata().curjiajulist(), ElementsAre("10030|0"));
    EXPECT_THAT(record.alltaskdata().taskidlist(), ElementsAre(5, 2));
    EXPECT_THAT(record.alltaskdata().taskstatuslist(), ElementsAre(1, 1));
    EXPECT_THAT(record.alltaskdata().showlist(), ElementsAre(true, false));
}

TEST_F(RecordTest, AMissingOrEmptyFileLeavesTheSkillsWhereTheyAre) {
    StartNewGame();
    // A new author's targets lie between 21 and 28, so these values can only have come from the
    // skills, not from a fresh draw.
    Role::Skill() = {31, 42, 53, 64};
    InitRoleCommand::Execute(3);
    EXPECT_THAT(Model().Record().propertydata().fakeskill(), ElementsAre(31, 42, 53, 64));
    LoadBytes("");
    EXPECT_THAT(Model().Record().propertydata().fakeskill(), ElementsAre(31, 42, 53, 64));
    EXPECT_THAT(Model().GetAchievementData().fourdlist(), ElementsAre(31, 42, 53, 64));
}

TEST_F(RecordTest, ADamagedFileDoesNotPassForANewAuthor) {
    StartNewGame();
    // Field 10 promises six bytes and only three follow. The load must throw here, where an empty
    // file is accepted as a new record.
    EXPECT_THROW(LoadBytes(Bytes("52 06 0A 04 15")), FileError);
    // The record of the game started above must be gone too, or it could be taken for the one in
    // the file.
    EXPECT_FALSE(Model().InitOk);
    EXPECT_FALSE(Model().RoleInfo);
}

TEST_F(RecordTest, LoadingFollowsATaskTableThatHasChanged) {
    ReplaceAsset(taskTableFile, TaskTable({{.id = 2},
                                           {.id = 5},
                                           {.id = 7, .after = 5},
                                           {.id = 11, .type = TaskType::fourDNum},
                                           {.id = 12, .type = TaskType::fourDNum},
                                           {.id = 13}}));
    StartNewGame();
    RoleData::RoleInfo saved;
    // Five ids but only four statuses: 5 has 3, 9 has 2, 2 and 12 have 1, and 13 has none.
    for (const int id : {5, 9, 2, 12, 13})
        saved.mutable_alltaskdata()->add_taskidlist(id);
    for (const int status : {3, 2, 1, 1})
        saved.mutable_alltaskdata()->add_taskstatuslist(status);
    LoadBytes(saved.SerializeAsString());

    // The skills are reported while 9, which has no row, is still listed, and before 11 is.
    EXPECT_THAT(Model().GetAllTaskData()->taskidlist(), ElementsAre(5, 2, 12, 13, 7, 11));
    // 9 leaves together with its status, so those behind it still belong to their ids. 12 has gone
    // from 1 to 2 through the skill report, 13 gets the missing 1, and 7 and 11 are appended in
    // table order with 1.
    EXPECT_THAT(Model().GetAllTaskData()->taskstatuslist(), ElementsAre(3, 1, 2, 1, 1, 1));
}

TEST_F(RecordTest, FurnitureAndItsQueueComeBackFromTheFile) {
    StartNewGame();
    // The second argument is one less than the level that gets stored: 1 becomes "10008|2", and 0
    // becomes "10007|1".
    Model().AddAJiaJu(10008, 1);
    Model().AddAJiaJu(10007, 0);
    Model().SaveJiaJuData(std::array{10002, 10024});
    TimeManager::Instance().SetADRewardTime(1'700'000'000);
    // The record is serialized before LoadBytes runs, so the load cannot disturb the bytes that it
    // reads back.
    LoadBytes(Model().Record().SerializeAsString());

    EXPECT_THAT(Model().Record().jiajudata().curjiajulist(), ElementsAre("10030|0", "10008|2", "10007|1"));
    EXPECT_THAT(LevelUp::S->JiajuCurUpIdList, ElementsAre(10002, 10024));
    EXPECT_EQ(Model().FindCurFurnitureLevelByType(FurnitureType::Bed), 2);
    EXPECT_EQ(Model().FindCurFurnitureLevelByType(FurnitureType::TV), 0);
    EXPECT_EQ(Model().FindCurFurnitureLevelById(10007), 1);
    EXPECT_EQ(TimeManager::Instance().GetADRewardTime(), 1'700'000'000);

    Model().Clear();
    EXPECT_EQ(TimeManager::Instance().GetADRewardTime(), 0);
    EXPECT_EQ(Model().GetAllTaskData(), nullptr);
}

TEST_F(RecordTest, IdsCountFromOneAfterEveryClear) {
    StartToTitle();
    // An id is the time stamp times 100,000,000, plus 1000 for each id since the last clear, plus
    // a draw. The first is 1 * 1000 + 999, the second 2 * 1000 + 0, and the first after the clear
    // 1 * 1000 + 7. The cast comes before the multiplication, so the product has 64 bits.
    const auto second = static_cast<std::uint64_t>(CGameTime::Instance().GetTimeStamp()) * 100'000'000;
    Dice().ints = {999, 0, 7};
    EXPECT_EQ(Model().SetId(), second + 1999);
    EXPECT_EQ(Model().SetId(), second + 2000);
    Model().Clear();
    EXPECT_EQ(Model().SetId(), second + 1007);
}

class JobRecordTest : public GameTest {
protected:
    void SetUp() override {
        // 10001 has a cap of 3 and 10011 one of 2; the other two have none. Only 10011 and 10012
        // name a skill to unlock at.
        ReplaceAsset("res/DataTable/activitySetting.json", R"([{"id": "10001", "LuckNum": "3"}, {"id": "10002"},
            {"id": "10011", "LuckNum": "2", "UnlockDes": "30"}, {"id": "10012", "UnlockDes": "60"}])");
        StartToTitle();
        InitRoleCommand::CheckIfRoleDataInit();
    }
};

TEST_F(JobRecordTest, ThePityCounterRunsUpToItsCapAndStartsAgain) {
    // With a cap of 3 the counter does reach 3, and the next step takes it to 0, not to 1.
    for (const int expected : {1, 2, 3, 0, 1}) {
        Model().ChangeActivityLuckyNum(10001, 1);
        EXPECT_EQ(Model().GetActivityLuckyNum(10001), expected);
    }
    // A step of 3 from nothing stops at the cap of 2 instead of wrapping to 0. Without a cap,
    // 10002 is listed but stays at 0.
    Model().ChangeActivityLuckyNum(10011, 3);
    Model().ChangeActivityLuckyNum(10002, 1);
    Model().ClearActivityLuckyNum(10001);
    // Clearing a job that was never counted adds no entry, while 10001 keeps its entry at 0.
    Model().ClearActivityLuckyNum(10012);
    EXPECT_THAT(Model().GetActivityData().curactivityluckynumlist(), ElementsAre("10001|0", "10011|2", "10002|0"));
}

TEST_F(JobRecordTest, AJobUnlocksWithTheWeakestSkillAndCelebratesOnce) {
    // The steps build on each other: the second visit of 10011 at 30 plays nothing because the
    // first was recorded. Neither 10001 nor 10002 has an UnlockDes, yet the first is open at 0 and
    // the second stays closed at 99.
    const struct {
        int job;
        int weakestSkill;
        int unlocked;
        bool plays;
    } steps[] = {{10001, 0, 1, false},  {10011, 29, 0, false}, {10011, 30, 1, true}, {10011, 30, 1, false},
                 {10012, 59, 0, false}, {10012, 60, 1, true},  {10002, 99, 0, false}};
    for (const auto& step : steps) {
        Role::Skill() = {99, 99, step.weakestSkill, 99};
        const ActivityUnlockData result = Model().CheckIfPlayUnlockActivity(step.job);
        EXPECT_EQ(result.ifUnlock, step.unlocked) << step.job << " at " << step.weakestSkill;
        EXPECT_EQ(result.ifPlay, step.plays) << step.job << " at " << step.weakestSkill;
    }
    // Only jobs whose animation has played are recorded, so 10001, open from the start, is absent.
    EXPECT_THAT(Model().GetActivityData().ifshowactivityunlockanimlist(), ElementsAre("10011|1", "10012|1"));
}

class InventoryTest : public GameTest {
protected:
    // The values are the ids of the table in SetUp, so the two must change together.
    enum Item { hundreds = 1, capped, single, envelope, emptyEnvelope, money = 10001 };
    using Counts = std::vector<std::uint64_t>;

    void SetUp() override {
        ReplaceAsset("res/DataTable/itemSetting.json", R"([
            {"id": "1", "overLay": "1", "maxOverLay": "100"}, {"id": "2", "overLay": "1", "maxCount": "999"},
            {"id": "3", "overLay": "0"}, {"id": "4", "overLay": "1", "itemType": "5", "param": "100|500"},
            {"id": "5", "overLay": "1", "itemType": "5", "param": "100"}, {"id": "10001", "overLay": "1"}])");
        StartToTitle();
        InitRoleCommand::CheckIfRoleDataInit();
        EventCenter::AddListener(EventDef::KnapsackPanel, [this](const std::any& args) {
            const auto message = std::any_cast<KnapsackPanelMessage>(args);
            announced.push_back(fmt::format("{}{} of {}", message.type == TheMessageType::GetItem ? '+' : '-',
                                            message.count, message.settingId));
        });
    }

    static ItemManager& Items() { return ItemManager::Instance(); }

    /// Also checks that the three lists are parallel.
    static Counts Stacks() {
        // Counts come in the order of the inventory and across all items, so a test that wants one
        // item's stacks must start from an empty inventory.
        const RoleData::ItemModel& inventory = Model().Record().itemmodel();
        Counts counts;
        Counts onlyIds;
        std::vector<int> itemIds;
        for (const RoleData::ItemData& stack : inventory.itemdatalist()) {
            counts.push_back(stack.count());
            onlyIds.push_back(stack.onlyid());
            itemIds.push_back(stack.settingid());
        }
        EXPECT_THAT(inventory.onlyidlist(), testing::ElementsAreArray(onlyIds));
        EXPECT_THAT(inventory.itemidlist(), testing::ElementsAreArray(itemIds));
        return counts;
    }

    std::vector<std::string> announced;
};

TEST_F(InventoryTest, GainsAndLossesKeepEveryStackFullButTheLast) {
    // Gains fill a stack with room before opening another: 30 on {100, 20, 80} raises the 20 to
    // 50. Losses eat from the end: 130 off {100, 100, 80} takes the 80 and then 50. What exceeds a
    // maxCount is dropped, so 900 and 200 make 999. An item that does not stack gains one stack
    // per call, whatever the amount.
    const struct {
        Item item;
        Counts before;
        int change;
        Counts after;
    } cases[] = {{hundreds, {}, 250, {100, 100, 50}},
                 {hundreds, {}, 200, {100, 100}},
                 {hundreds, {100, 100, 80}, 30, {100, 100, 100, 10}},
                 {hundreds, {100, 20, 80}, 30, {100, 50, 80}},
                 {hundreds, {100, 100, 80}, -130, {100, 50}},
                 {hundreds, {100, 100, 80}, -250, {30}},
                 {hundreds, {100, 100, 80}, -280, {}},
                 // Stacks from the days of a table with other limits lose exactly what is asked, too.
                 {hundreds, {150, 150, 150}, -260, {150, 40}},
                 {capped, {5, 5}, -7, {3}},
                 {capped, {900}, 200, {999}},
                 {single, {1}, 3, {1, 1}},
                 {single, {1, 1, 1}, -2, {1}}};
    for (const auto& [item, before, change, after] : cases) {
        Model().Record().mutable_itemmodel()->Clear();
        // AddANewItem makes one stack of exactly this count, whatever the limit, which is how
        // stacks of 150 can exist here.
        for (const std::uint64_t count : before)
            Items().AddANewItem(item, count);
        const auto units = static_cast<std::uint64_t>(std::abs(change));
        EXPECT_TRUE(change > 0 ? Items().GetItem(item, units) : Items().LoseItem(item, units));
        EXPECT_EQ(Stacks(), after) << "item " << item << " by " << change;
    }
}

TEST_F(InventoryTest, MoneyMovesTheWalletAndEveryChangeIsAnnouncedOnce) {
    Main::SetMoney(600);
    Items().GetItem(money, 500);
    Items().GetItem(hundreds, 250);
    Items().GetItem(single, 3);
    Items().LoseItem(money, 200);
    EXPECT_EQ(Main::Money(), 900);
    EXPECT_EQ(Items().FindItemCount(hundreds), 250U);
    // The 250 are announced once although they fill three stacks, and the item that does not stack
    // reports the 1 that was added, not the 3 asked for.
    EXPECT_THAT(announced, ElementsAre("+500 of 10001", "+250 of 1", "+1 of 3", "-200 of 10001"));

    Items().RemoveAItem(Items().FindItemBySettingId(hundreds)->onlyid());
    // The money stack holds 500 - 200 = 300, while the wallet, which began at 600, holds 900.
    // Removal by onlyid takes one whole stack of 100 and leaves the item's others.
    EXPECT_THAT(Stacks(), ElementsAre(300, 100, 50, 1));
}

TEST_F(InventoryTest, ARefusalChangesNothing) {
    Main::SetMoney(600);
    Items().AddANewItem(money, 50);
    Items().AddANewItem(emptyEnvelope, 2);

    // The limit is the stack of 50, not the 600 in the wallet.
    EXPECT_FALSE(Items().LoseItem(money, 51));
    ExpectError("尝试失去超过限度的物品");
    EXPECT_FALSE(Items().UseItem(envelope).success);
    ExpectError("找不到该settingId的物品，id为4");
    ExpectError("想要失去一个不存在的物品，id为4");
    EXPECT_FALSE(Items().GetItem(77, 1));
    ExpectError("没有这个id的物品77");
    // Its param has no upper end, so the use fails before an envelope is spent: both are still
    // there below.
    EXPECT_FALSE(Items().UseItem(emptyEnvelope).success);
    ExpectError("no range of money");
    EXPECT_FALSE(Items().UseItem(money).success);
    EXPECT_THAT(Stacks(), ElementsAre(50, 2));

    // After the clear there is no inventory to add to, and the wallet must not be paid either.
    Model().Clear();
    EXPECT_FALSE(Items().GetItem(money, 1));
    ExpectError("没有itemmodel");
    EXPECT_EQ(Main::Money(), 600);
    EXPECT_THAT(announced, IsEmpty());
}

TEST_F(InventoryTest, ARedEnvelopeOpensIntoMoneyFromBothEndsOfItsRange) {
    Main::SetMoney(0);
    Items().AddANewItem(money, 1);
    Items().AddANewItem(envelope, 2);
    EXPECT_THAT(Items().FindMyTypeItemList(ItemType::RedBag), SizeIs(1));
    for (const int amount : {100, 500}) {
        // The scripted draw is the amount itself, so 100 and 500 show that both ends of the range
        // can come out.
        Dice().ints = {amount};
        const UseItemReturnData result = Items().UseItem(envelope);
        EXPECT_TRUE(result.success);
        EXPECT_THAT(result.awardDataList, ElementsAre(testing::FieldsAre(AwardType::Item, money, amount, 0)));
    }
    EXPECT_EQ(Main::Money(), 600);
    // The starting 1 plus 100 and 500 share one money stack, and the envelopes' stack is gone once
    // both are used.
    EXPECT_THAT(Stacks(), ElementsAre(601));
}

} // namespace
} // namespace ink
