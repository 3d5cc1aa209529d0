/*
 * Plays the leisure games for inspiration at the price of money and energy, and follows how
 * spending lifts their levels. Most tests replace the shipped table with two small games, so that
 * costs, bonuses and thresholds can be worked out by hand; the last one runs the shipped table.
 * Stock is the common measure: it is read around a play or a refusal, and Progress shows what has
 * been added up for each game.
 */
#include "RoleInfo.pb.h"
#include "day/author/Role.h"
#include "day/author/RoleManager.h"
#include "day/clock/Main.h"
#include "day/games/PlayGameData.h"
#include "framework/tables/DataTable.h"
#include "platform/ui/Label.h"
#include "save/items/ItemManager.h"
#include "save/record/PairEntry.h"
#include "save/record/RoleDataModel.h"
#include "tests/support/GameTest.h"
#include "writing/catalogue/Bookmanerge.h"

namespace ink {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

class LeisureGames : public GameTest {
protected:
    /// The first game ends with its VIP level and the second with its proficiency.
    void Start(const std::string& firstCondition = "1|10030") {
        // Lists with | run parallel, one place for each level: 100 spent reaches VIP 1, which adds
        // 20 to the price and 5 to the gain. A play costs 50 money and 8 energy and brings 10
        // inspiration before such additions; $ separates the two costs.
        const std::string levels = R"("vipLevel":"0|1|2","vipUpgradeMoney":"0|100|300","vipAddAward":"0|5|9",
            "curVipLevelPlayNeedMoney":"0|20|40","proficientLevel":"新手|高手","proficientUpgradeStrength":"0|50",
            "curProLevelPlayNeedStrength":"0|2","proficientAddAward":"0|3","baseAward":"2|10007|10",
            "baseConsume":"1|10001|50$2|10006|8","unlockDes":"先买手机",)";
        ReplaceAsset("res/DataTable/gameSetting.json",
                     R"([{"id":"10001","name":"甲","type":"2",)" + levels + R"("unlockCondition":")" + firstCondition +
                         R"("},{"id":"10002","name":"乙","type":"1",)" + levels + R"("unlockCondition":"1|10030"}])");
        StartNewGame();
        // Set after the start, because a new game brings its own money and energy.
        Main::SetMoney(1000);
        Role::SetEnegy(100);
        Role::Light = 0;
    }

    void Open() {
        Tap("btn_openPlayGamePanel");
        Frames(20);
    }

    std::string Play(const char* button = "btn_play") {
        Tap(button);
        RunUntil([&] { return IsShown("Confirm"); }, 100);
        // The gain has to be read before Confirm, which closes the result.
        std::string gain = TextOf("WorkingAdd");
        Tap("Confirm");
        return gain;
    }

    void ExpectRefusal(const std::string& toast) {
        // Low energy brings up a hint.
        Frames(1);
        ReadNotices();
        for (const char* button : {"btn_play", "btn_AD"}) {
            const auto before = Stock();
            Tap(button);
            EXPECT_EQ(TextOf("FloatWindowPanel"), toast);
            EXPECT_FALSE(IsShown("Working(Clone)") || IsShown("SkipVideo"));
            EXPECT_EQ(Stock(), before);
            // Waits for the toast to go, so that the second button has to bring up its own.
            RunUntil([&] { return !IsShown("FloatWindowPanel"); });
        }
    }

    std::string InCell(const char* game, const char* label) { return Player().Find(game)->Find<Label>(label)->Text(); }

    static std::tuple<std::int64_t, int, int> Stock() { return {Main::Money(), Role::Enegy(), Role::Light}; }
    static RoleData::ActivityData& Progress() { return RoleDataModel::Instance().GetActivityData(); }
    static void SetMoneySpent(int game, int money) { PairEntry::Put(*Progress().mutable_gameviplevel(), game, money); }
};

TEST_F(LeisureGames, ALevelHoldsFromItsThreshold) {
    Start();
    const struct {
        int spent, level, addedCost, bonus, next;
        bool full;
    } cases[] = {{0, 0, 0, 0, 100, false},    {99, 0, 0, 0, 100, false},  {100, 1, 20, 5, 300, false},
                 {299, 1, 20, 5, 300, false}, {300, 2, 40, 9, 300, true}, {9999, 2, 40, 9, 300, true}};
    // The values sit on both sides of each threshold: 99 is still level 0 and 100 is level 1, 299
    // is level 1 and 300 is level 2. At the top, next stays at 300 instead of running past the
    // list.
    for (const auto& [spent, level, addedCost, bonus, next, full] : cases) {
        SetMoneySpent(10001, spent);
        const PlayGameData data = RoleManager::Instance().GetPlayGameVipData(10001);
        EXPECT_THAT(
            std::tie(data.vipLevel, data.playNeedMoney, data.vipAddAward, data.nextLevelNeedMoney, data.fullVip),
            FieldsAre(level, addedCost, bonus, next, full))
            << spent;
    }
}

TEST_F(LeisureGames, AGameIsPlayedThroughItsLevelsUntilItIsFull) {
    Start();
    Open();
    EXPECT_EQ(Play(), "灵感+10");
    EXPECT_EQ(InCell("甲", "txt_vipBar"), "50/100");
    EXPECT_EQ(Play(), "灵感+10");
    EXPECT_EQ(InCell("甲", "txt_curVipLabel"), "VIP1");
    EXPECT_EQ(Play(), "灵感+15");
    // Two plays at 50 reach the 100 for VIP 1, and the third costs 50 + 20 and brings 10 + 5. So
    // 1000 - 170 = 830 money, 100 - 3 * 8 = 76 energy, and 10 + 10 + 15 = 35 inspiration.
    EXPECT_THAT(Stock(), FieldsAre(830, 76, 35));

    ItemManager::Instance().GetItem(10002, 1);
    const std::size_t themes = Bookmanerge::S->BookThemeList.size();
    // The ticket triples the gain and the progress but not the price: 3 * 15 = 45 inspiration for
    // 70 money and 8 energy. Money spent counts as 170 + 3 * 70 = 380, past the 300 of the last
    // level, and proficiency as 24 + 3 * 8 = 48.
    EXPECT_EQ(Play("btn_AD"), "灵感+45");
    EXPECT_THAT(Stock(), FieldsAre(760, 68, 80));
    EXPECT_EQ(Bookmanerge::S->BookThemeList.size(), themes + 1);
    EXPECT_EQ(InCell("甲", "txt_vipBar"), "当前已达满级");
    ExpectRefusal("该游戏满级了，请体验其它游戏");

    // A full VIP side does not end a game of the other type.
    SetMoneySpent(10002, 300);
    Tap("btn_xxxx");
    EXPECT_TRUE(Main::TimeFlow);
    Open();
    Tap("乙");
    // At VIP 2 the play brings 10 + 9 = 19 and costs 50 + 40 = 90, which takes the 300 set above
    // to 390.
    EXPECT_EQ(Play(), "灵感+19");
    EXPECT_THAT(Progress().gameviplevel(), ElementsAre("10001|380", "10002|390"));
    EXPECT_THAT(Progress().gameproficientlist(), ElementsAre("10001|48", "10002|8"));
}

TEST_F(LeisureGames, TheLastCoinAndTheLastPointOfEnergyAreEnough) {
    Start();
    Open();
    Main::SetMoney(49);
    ExpectRefusal("钱不够");
    Main::SetMoney(50);
    Role::SetEnegy(7);
    ExpectRefusal("体力不够");
    Role::SetEnegy(8);
    Play();
    // Exactly 50 money and 8 energy pay for a play and leave nothing of either.
    EXPECT_THAT(Stock(), FieldsAre(0, 0, 10));
}

TEST_F(LeisureGames, ALockedGameCannotBePlayedEvenWhenItIsChosenFirst) {
    for (const char* condition : {"1|10033", "2|10030"}) {
        Start(condition);
        Open();
        EXPECT_TRUE(IsShown("甲/trans_unlock"));
        ExpectRefusal("先买手机");
    }
}

TEST_F(LeisureGames, TheLevelsCanBeLeafedThrough) {
    Start();
    Open();
    Tap("甲/btn_openVIPLevelDesTxt");
    Frames(20);
    EXPECT_FALSE(IsShown("btn_left"));
    Tap("btn_right");
    // The second page shows totals, not additions: 50 + 20 = 70 money here, and 8 + 2 = 10 energy
    // on the proficiency side.
    EXPECT_THAT((std::array{TextOf("txt_vipLevel"), TextOf("txt_vipNeedMoney"), TextOf("txt_vipAddMoney"),
                            TextOf("txt_vipAddLight")}),
                ElementsAre("1", "需要经验:100", "金钱消耗：70", "灵感加成：5"));
    Tap("btn_right");
    EXPECT_FALSE(IsShown("btn_right"));
    Tap("btn_closeLevels");

    Tap("甲/btn_openProDesPanel");
    Frames(20);
    Tap("btn_right");
    EXPECT_EQ(TextOf("txt_proficientAdd"), "体力消耗：10");
    Tap("btn_left");
    EXPECT_EQ(TextOf("txt_proficientLevel"), "新手");
}

TEST_F(LeisureGames, TheMiniGamesOpenFromTheFifthTheme) {
    StartNewGame();
    // Tops the themes up to four, one short of the fifth, however many a new game has. The cast
    // keeps the subtraction signed.
    Bookmanerge::S->MakePre(4 - static_cast<int>(Bookmanerge::S->BookThemeList.size()));
    Open();
    Tap("btn_miniGames");
    EXPECT_THAT(ReadNotices(), ElementsAre(testing::HasSubstr("创作一个作品")));

    Bookmanerge::S->MakePre(1);
    Open();
    Tap("btn_miniGames");
    CheckScreen("motive");
    for (const char* game : {"btn_biteMouse", "btn_lianLianKan"}) {
        Tap(game);
        Frames(20);
        Tap("btn_closeGame");
    }
    EXPECT_FALSE(Main::TimeFlow);
    Tap("btn_closeMotive");
    EXPECT_TRUE(Main::TimeFlow);
}

TEST_F(LeisureGames, EveryShippedGameRunsAndFitsTheScreen) {
    StartNewGame();
    Open();
    CheckScreen("games-locked");
    Tap("btn_xxxx");

    for (const int phone : {10031, 10032, 10033})
        RoleDataModel::Instance().AddAJiaJu(phone, phone - 10030);
    SetMoneySpent(10004, 150'000);
    // One ticket goes with each game in the loop, so the stock has to cover the whole shipped
    // list.
    ItemManager::Instance().GetItem(10002, 99);
    Main::SetMoney(100'000);
    Open();
    for (const GameSetting& game : DataTable::_gameList) {
        Tap(game.name);
        Tap("btn_AD");
        RunUntil([&] { return IsShown("Confirm"); }, 100);
        CheckScreen("games-result-" + game.id);
        Tap("Confirm");
    }
    CheckScreen("games");
    for (const std::string side : {"btn_openVipLevelDesPanel", "btn_openProDesPanel"}) {
        Tap(side);
        Frames(20);
        Tap("btn_right");
        CheckScreen("games-" + side);
        Tap("btn_closeLevels");
    }
}

} // namespace
} // namespace ink
