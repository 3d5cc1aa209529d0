/*
 * The tests put the author's energy, inspiration, skills, fans and money into known states and
 * compare what the game makes of them. The fixture swaps in a small table of titles, starts a new
 * game and offers short cuts for setting the clock, the working mode and the skill targets. Most
 * tests write straight to shared static state such as Role and HouseManage, let hours or frames
 * pass, and then read the fields, the save record or the texts on the screen. Chance is scripted
 * through the dice, so the order of the calls that draw from them matters.
 */
#include "RoleInfo.pb.h"
#include "day/author/Role.h"
#include "day/author/RoleManager.h"
#include "day/clock/Main.h"
#include "day/house/HouseManage.h"
#include "day/profile/RoleMessage.h"
#include "framework/common/CommonUtil.h"
#include "platform/ui/Label.h"
#include "progress/guide/Guide.h"
#include "publishing/finished/FinshBook.h"
#include "publishing/works/Rank.h"
#include "save/record/RoleDataModel.h"
#include "tests/support/GameTest.h"
#include "writing/drafting/TheCreating.h"
#include "writing/effects/ThinkandCom.h"
#include "writing/serial/TheUpdatingBook.h"

namespace ink {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;

class AuthorTest : public GameTest {
protected:
    void SetUp() override {
        // The table is replaced before the game starts, so the new game runs with these three
        // titles. The last threshold is too large for a 32-bit integer.
        ReplaceAsset("res/DataTable/roleTitleSetting.json", R"([
            {"id": "10001", "title": "新人", "fans": "50", "redBagId": "10003"},
            {"id": "10002", "title": "写手", "fans": "500", "redBagId": "10003"},
            {"id": "10003", "title": "大神", "fans": "5000000000", "redBagId": "10003"}])");
        StartNewGame();
        Guide::S->Guides.fill(1);
    }

    /// The energy and inspiration after the hour that follows `hour`, without a flash of inspiration.
    std::pair<int, int> AfterAnHour(int hour, int energy, int inspiration) {
        // The jump and its frame come first and the figures are set afterwards, so only the hour
        // played below can change them.
        JumpTo(1, 2, hour);
        Frames(1);
        Role::SetEnegy(energy);
        Role::Light = inspiration;
        Dice().floats = {0.05F};
        PlayHours(1);
        return {Role::Enegy(), Role::Light};
    }

    // The flag and the mode are separate state, and both have to be set for an hour to count as
    // work.
    static void StartWorking() {
        TheCreating::Working = true;
        Role::S->NowMod = Main::S->Getmod(RoleType::Working);
    }

    // These are the targets in the save record, towards which LerpSkillToFakeSkill moves the shown
    // skills.
    static void SetTargets(const Role::Skills& targets) {
        Record().mutable_propertydata()->mutable_fakeskill()->Assign(targets.begin(), targets.end());
    }

    static std::vector<std::string> WealthList() {
        std::vector<std::string> rows;
        for (const Node* row : FindInScene("role2")->Children())
            rows.push_back(row->Find<Label>("Name")->PlainText() + " " + row->Find<Label>("Wealth")->Text());
        return rows;
    }

    static RoleManager& Rules() { return RoleManager::Instance(); }
    static RoleData::RoleInfo& Record() { return RoleDataModel::Instance().Record(); }
};

TEST_F(AuthorTest, AnHourBringsTheModeAndTheFurnitureWithinTheLimits) {
    HouseManage& house = *HouseManage::S;
    house.BedLevel = 2;
    house.AirControl = 4;
    // Without this, a bonus of 0 would let the sums below pass even if the furniture were ignored.
    ASSERT_GT(house.BedBonus() * house.AirBonus(), 0);
    const RoleMod rest = Main::S->Getmod(RoleType::Rest);
    const RoleMod sleep = Main::S->Getmod(RoleType::Sleep);

    EXPECT_EQ(AfterAnHour(12, 50, 10), std::pair(50 + rest.enegy + house.AirBonus(), 10 + rest.light));
    EXPECT_EQ(AfterAnHour(2, 50, 10), std::pair(50 + sleep.enegy + house.BedBonus(), 10 + sleep.light));
    EXPECT_EQ(AfterAnHour(23, 50, 10), std::pair(50, 10)) << "the hour that ends at midnight";
    // Both figures start above their limits and are brought down to them: 130 to 100 and 5000 to
    // 999. The reward set next raises only the limit of inspiration, to 3999.
    EXPECT_EQ(AfterAnHour(12, 130, 5000), std::pair(100, 999));
    house.RewardShowBoxControl = 2;
    EXPECT_EQ(AfterAnHour(12, 100, 5000), std::pair(100, 3999));
    EXPECT_EQ(TextOf("LightText"), "3999/3999");
}

TEST_F(AuthorTest, ExhaustionStopsTheWriting) {
    JumpTo(1, 2, 12);
    StartWorking();
    // Energy is set to exactly one hour's cost: with a mode of -5 it would be 5. The first hour
    // ends at 0 and writing goes on; the second cannot be paid, so writing stops and energy stays
    // at 0.
    Role::SetEnegy(-Role::S->NowMod.enegy);
    PlayHours(1);
    EXPECT_TRUE(TheCreating::Working) << "exactly no energy is not yet exhaustion";
    EXPECT_THAT(Sounds(), Contains("typing"));
    PlayHours(1);
    EXPECT_EQ(Role::Enegy(), 0);
    EXPECT_FALSE(TheCreating::Working);
    EXPECT_THAT(ThinkandCom::S->Tstring, Contains("没体力了！"));
}

TEST_F(AuthorTest, RestingAddsUpToAFlashOfInspiration) {
    for (const int television : {HouseManage::noAppliance, HouseManage::noAppliance + 1}) {
        HouseManage::S->TVlevel = television;
        Role::Light = 0;
        // The first five draws add up to 0.95 and bring nothing; the sixth makes 1.05 and brings
        // the flash. The two passes differ only in the television, whose bonus is added to the 1.
        Dice().floats = {0.2F, 0.2F, 0.2F, 0.2F, 0.15F, 0.1F};
        for (int hour = 0; hour < 5; ++hour)
            Role::S->CreaseLight();
        EXPECT_EQ(Role::Light, 0);
        Role::S->CreaseLight();
        EXPECT_EQ(Role::Light, 1 + HouseManage::S->TVBonus());
    }
    EXPECT_GT(Role::Light, 1);
    EXPECT_THAT(ThinkandCom::S->Tstring, Contains("获得了灵感！"));
}

TEST_F(AuthorTest, SkillsDriftFasterTheFurtherTheyAreFromTheirTargets) {
    // With a target of 50, a distance of 31 moves a skill by 3, distances of 30 and 11 by 2, and
    // distances of 10 and 1 by 1. So 19 becomes 22, but 20 also becomes 22. The same steps apply
    // downwards, and a skill on its target stays.
    const std::pair<int, int> steps[]{{19, 22}, {20, 22}, {39, 41}, {40, 41}, {50, 50}, {51, 50}, {61, 59}, {81, 78}};
    SetTargets({50, 50, 50, 50});
    for (const auto& [shown, next] : steps) {
        Role::Skill()[2] = shown;
        Rules().LerpSkillToFakeSkill(2);
        EXPECT_EQ(Role::Skill()[2], next) << shown;
    }
}

TEST_F(AuthorTest, SkillsGrowFiveTimesInAWorkingDayAndNeverAtRest) {
    // Only the second skill is off its target. At a distance of 10 or less it moves by 1, so five
    // moves take it from 20 to 25.
    SetTargets({20, 30, 20, 20});
    Role::Skill() = {20, 20, 20, 20};
    JumpTo(1, 2, 8);
    PlayToHour(8);
    EXPECT_THAT(Role::Skill(), ElementsAre(20, 20, 20, 20));
    StartWorking();
    PlayToHour(21);
    EXPECT_THAT(Role::Skill(), ElementsAre(20, 25, 20, 20));
}

TEST_F(AuthorTest, RewardsRaiseTargetsAndAreNotClamped) {
    SetTargets({20, 20, 20, 20});
    Role::Skill() = {1, 2, 3, 4};
    // The amounts run from 1.5 to 9.5, so each id leaves its own trace. The targets gain whole
    // numbers, 20 + 1.5 giving 21, while fans keep their fraction. Energy ends at 106, above the
    // limit of 100 that an hour would apply.
    for (int id = 10001; id <= 10009; ++id)
        Rules().GetProperty(id, static_cast<float>(id - 10000) + 0.5F);
    EXPECT_THAT(Record().propertydata().fakeskill(), ElementsAre(21, 22, 23, 24));
    EXPECT_THAT(Record().achievementdata().fourdlist(), ElementsAre(1, 2, 3, 4));
    EXPECT_EQ(std::tuple(Role::Speed, Role::Enegy(), Role::Light, Role::Fans), std::tuple(155, 106, 107, 8.5));

    // Taking the desk's bonus off first makes the total 155 again, and the faster strategy turns
    // that into 155 * 1.5 = 232.5.
    Role::Speed = 155 - HouseManage::S->DeskBonus();
    TheUpdatingBook::S->Type = static_cast<int>(Strategy::WriteFaster);
    Frames(1);
    EXPECT_EQ(FindInScene("Canvas")->Find<Label>("txt_Speed")->Text(), "232.5/h");
    EXPECT_EQ(TextOf("Fansnumber"), "8");
}

TEST_F(AuthorTest, TitlesAndRatingsBeginAboveTheirThresholds) {
    // A title starts one whole fan above its threshold: 500.9 is still the first title and 501 the
    // second. Too few fans for the first threshold still give the first title, and a number beyond
    // 64-bit integers gives the last.
    const std::pair<double, const char*> titles[]{
        {0, "新人"}, {500.9, "新人"}, {501, "写手"}, {5e9, "写手"}, {1e30, "大神"}};
    for (const auto& [fans, title] : titles)
        EXPECT_EQ(CommonUtil::Mingqi(fans), title) << fans;
    std::string ratings;
    for (const int skill : {30, 31, 60, 61, 100, 101, 130, 131, 160, 161})
        ratings += Rules().Pingji(skill) + " ";
    EXPECT_EQ(ratings, "差 较差 较差 一般 一般 不错 不错 较好 较好 好 ");
}

TEST_F(AuthorTest, AStrategyLastsFiveChapters) {
    std::vector<int> remaining;
    Rules().RefreshCelveChapter();
    // One call more than the strategy lasts, to show that the count stays at 0 and does not turn
    // negative.
    for (int chapter = 0; chapter < 6; ++chapter) {
        Rules().DecreaseCelveChapter();
        remaining.push_back(Record().bookdata().remaincelvechapter());
    }
    EXPECT_THAT(remaining, ElementsAre(4, 3, 2, 1, 0, 0));
    // Ids outside 0 to 14 must give an empty name, so the joined text is just the name of strategy
    // 5.
    EXPECT_EQ(Rules().GetCelveName(-1) + Rules().GetCelveName(5) + Rules().GetCelveName(15), "肝帝");
    EXPECT_NE(Main::S->GetCeLueDesByCeLueName("肝帝"), "");
    EXPECT_EQ(Main::S->GetCeLueDesByCeLueName("没有这个"), "");
}

TEST_F(AuthorTest, TheThirtyNewestFinishedBooksAreRecorded) {
    TheUpdateingBookItem book;
    book.Rank = 100.5;
    // Fills the list to its limit of thirty, so that book 31 pushes out the one finished at time
    // 1.
    for (int time = 1; time <= 30; ++time)
        Rules().SaveFinishBook(book, time);
    // Only the contracts that are signed or released appear in the record below; the offered one
    // is left out. The score 7.35 is rounded to 7.4 and the rank 99.5 to 100, while 1234.9 users
    // are cut to 1234.
    book.Sign1 = ContractState::Signed;
    book.Sign2 = ContractState::Offered;
    book.Sign5 = ContractState::Released;
    book.Getscoer = 1;
    book.GoalScoer = 7.35;
    book.Rank = 99.5;
    book.Users = 1234.9;
    book.Shourus = {1, 2, 3, 4, 5, 15};
    Record().mutable_bookdata()->set_forechapterdingyueshouru(61);
    Rules().SaveFinishBook(book, 31);

    const auto& records = Record().bookdata().finishbookdatalist();
    ASSERT_EQ(records.size(), 30);
    EXPECT_EQ(records[0].finishtime(), 2);
    EXPECT_EQ(records[0].scoerwhenfinish() + records[0].rank(), "无评分未入榜");
    EXPECT_EQ(records[29].ShortDebugString(),
              R"(shourus: 1 shourus: 2 shourus: 3 shourus: 4 shourus: 5 shourus: 15 ifQianYue: true ifMovie: true )"
              R"(ScoerWhenFinish: "7.4" finishTime: 31 lastGetOfflineDingYueMoneyTime: 31 rank: "100" )"
              R"(lastDingYueEarn: 61 User: 1234)");
}

TEST_F(AuthorTest, TheProfileTellsOfTheAuthorAndShowsTypedTextsAsTyped) {
    Role::Skill() = {30, 61, 131, 161};
    RoleMessage::S->CreatWin();
    CheckScreen("profile");
    EXPECT_THAT(TextOf("role1"), EndsWith("创作了0本作品，收获了0个忠实的读者。TA没有代表作。"));
    Tap("btn_closeProfile");

    Role::Name = "七个字的长笔名";
    Role::Fans = 12'345'678.9;
    // Two books share the highest earnings, and the earlier one is named as the author's best. Its
    // title looks like markup, so the text also shows that a typed title is not read as such.
    for (const auto& [title, money] : {std::pair("甲", 5), {"</color>", 98'765'432}, {"丙", 98'765'432}}) {
        FinshedBooks& book = FinshBook::S->F_books.emplace_back();
        book.Name = title;
        book.Money = money;
    }
    Main::SetMoney(600'000);
    RoleMessage::S->CreatWin();
    CheckScreen("profile-long");
    EXPECT_EQ(TextOf("role1"),
              "   “七个字的长笔名”是一个写手的网络作家。今年20岁了。环境描写差,角色塑造一般,故事讲述较好,文笔好,"
              "是网络上对TA的普遍评价。“七个字的长笔名”在TA的写作生涯中创作了3本作品，收获了1234.6万个忠实的读者。"
              "TA的代表作是《</color>》,为TA带来了9876.5万元的收入。");
}

TEST_F(AuthorTest, TheSaveWindowOpensOverTheProfile) {
    RoleMessage::S->CreatWin();
    Run("back\nframes 20");
    CheckScreen("profile-under-saves");
    Run("tap btn_backGame\nframes 20\ntap btn_closeProfile");
    EXPECT_FALSE(IsShown("role1"));
}

TEST_F(AuthorTest, TheWealthListPlacesTheAuthorByTheRealBalance) {
    Rank::S->rank.RoleRank = {"甲", "3000000", "乙", "2000000"};
    // A tie puts the author below the rival, and from there on the list keeps two rows, so 乙 drops
    // out. The last balance does not fit in 32 bits.
    const std::pair<std::int64_t, std::vector<std::string>> cases[]{
        {100, {"甲 300万", "乙 200万", "追风的猫 100"}},
        {999'999, {"甲 300万", "乙 200万", "追风的猫 100.0万"}},
        {1'000'000, {"甲 300万", "乙 200万"}},
        {3'000'000, {"甲 300万", "追风的猫 300万"}},
        {5'000'000'000, {"追风的猫 500000万", "甲 300万"}},
    };
    for (const auto& [money, rows] : cases) {
        Main::SetMoney(money);
        RoleMessage::S->CreatWin();
        EXPECT_EQ(WealthList(), rows);
        Tap("btn_closeProfile");
    }
}

} // namespace
} // namespace ink
