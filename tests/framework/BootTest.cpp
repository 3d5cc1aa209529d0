/*
 * Runs the start of the game against replaced assets: copying the listed files to the data folder,
 * loading the design tables from there, starting the video service and entering the game scene.
 * LoadTables stops once the service has been given its app id, and EnterGame goes on to the scene.
 * The data folder outlives a Launch within one test, so a later start can be checked against what
 * an earlier one left behind.
 */
#include "framework/ads/SDKManager.h"
#include "framework/boot/Game.h"
#include "framework/boot/MyUpdate.h"
#include "framework/events/EventCenter.h"
#include "framework/tables/DataTable.h"
#include "tests/support/GameTest.h"

namespace ink {
namespace {

using testing::HasSubstr;

class BootTest : public GameTest {
protected:
    void ReplaceTable(const std::string& name, std::string_view text) {
        ReplaceAsset("res/DataTable/" + name + "Setting.json", text);
    }

    /// Stops short of the game scene, which may not cope with the tables of a test.
    void LoadTables() {
        Launch();
        RunUntil([] { return !Videos().requests.appId.empty(); }, 10);
    }

    void EnterGame() {
        RunUntil([] { return CurrentScene() == Game::gameScene; }, 10);
        Frames(10);
    }
};

// Either line-break character ends a line, and a line without a colon is skipped. The space before
// b.json is part of its path, and what follows the first colon is dropped.
TEST(DesignFileList, APathIsWhatStandsBeforeTheFirstColon) {
    EXPECT_THAT(MyUpdate::ListedPaths("a.json:1\r\n\nno colon\r b.json:2:3\n"),
                testing::ElementsAre("a.json", " b.json"));
}

TEST_F(BootTest, TablesAreCopiedAtEveryStartButAFailedCopyKeepsTheOldOne) {
    ReplaceTable("smallTips", R"([{"id": "1", "name": "旧"}])");
    LoadTables();
    ReplaceTable("smallTips", R"([{"id": "1", "name": "新"}])");
    LoadTables();
    EXPECT_EQ(DataTable::_smallTipsList.at(0).name, "新");
    EXPECT_EQ(DiskFiles().Read(options.dataFolder / "theVersion.txt"),
              DiskFiles().Read(options.assets / "theVersion.txt"));

    const Path table = options.assetOverlay / "res/DataTable/smallTipsSetting.json";
    DiskFiles().Remove(table);
    // A folder under the file's name makes the copy fail. The table then comes from the copy of
    // the previous start, so the name is still the newer one.
    DiskFiles().CreateFolders(table);
    LoadTables();
    EXPECT_EQ(DataTable::_smallTipsList.at(0).name, "新");
    ExpectError("smallTipsSetting.json");
    ExpectError("有1个文件加载失败");

    // The list itself can fail in the same way, and is counted as one file.
    DiskFiles().CreateFolders(options.assetOverlay / "theVersion.txt");
    LoadTables();
    ExpectError("theVersion.txt");
    ExpectError("有1个文件加载失败");
}

TEST_F(BootTest, TheTablesFolderComesWithTheFirstTableThatIsListed) {
    const Path tables = options.dataFolder / "res/DataTable";
    for (const std::string list : {"", "no colon\r\n\n"}) {
        ReplaceAsset("theVersion.txt", list);
        // With no path listed nothing is copied and the copying still reports success; the start
        // ends at the first table it wants to read.
        EXPECT_THAT([&] { LoadTables(); }, testing::ThrowsMessage<FatalError>(HasSubstr("rdmnameSetting.json")));
        EXPECT_TRUE(Logged("所有文件加载成功！"));
        EXPECT_EQ(DiskFiles().Read(options.dataFolder / "theVersion.txt"), list);
        EXPECT_FALSE(DiskFiles().Exists(options.dataFolder / "res"));
    }
    // One listed path is enough to create the folder. Loading gets past this table and stops at
    // the next, the task table.
    ReplaceAsset("theVersion.txt", "res/DataTable/rdmnameSetting.json:1\n");
    EXPECT_THAT([&] { LoadTables(); }, testing::ThrowsMessage<FatalError>(HasSubstr("taskSetting.json")));
    EXPECT_EQ(DiskFiles().List(tables), std::vector<Path>{tables / "rdmnameSetting.json"});
}

TEST_F(BootTest, TheFirstRowOfAnIdWinsAndAbsentIsNotEmpty) {
    // Spaces around an id are ignored, so both rows have the id 42. Both stay in the list, but the
    // lookup returns the first, whose mingci is present though empty.
    ReplaceTable("rdmname", R"([{"id": " 42 ", "mingci": "", "extra": 1}, {"id": "42", "mingci": "猫"}])");
    ReplaceTable("furniture", R"([{"id": "1", "name": "Bed", "level": "02"}])");
    ReplaceTable("theme", "");
    LoadTables();
    const RdmnameSetting& row = *DataTable::FindRdmnameSetting(42);
    EXPECT_EQ(DataTable::_rdmnameList.size(), 2U);
    EXPECT_TRUE(row.mingci.present && row.mingci.empty() && !row.firstName.present);
    // Levels are compared as numbers: "02" is found as 2.
    EXPECT_NE(DataTable::FindFurnitureByNameAndLevel("Bed", 2), nullptr);
    ExpectError("themeAsset为空");

    EXPECT_EQ(DataTable::FindTaskSetting(5), nullptr);
    EXPECT_TRUE(Logged("没有这个id的task表，id为5"));
    EXPECT_EQ(DataTable::FindItemSetting(5), nullptr);
    ExpectError("没有这个id的Item表，id为5");
}

TEST_F(BootTest, ABadIdEndsTheLoad) {
    ReplaceTable("item", R"([{"id": "1"}, {"id": "12a"}, {"id": "3"}])");
    LoadTables();
    // Rows are indexed in order until the bad id: the list holds all three, the dictionary just id
    // 1. The property table stays empty, yet the start goes on.
    ExpectError("该ID无法转为int，表名为ItemSetting");
    EXPECT_EQ(DataTable::itemDic.size(), 1U);
    EXPECT_EQ(DataTable::_itemList.size(), 3U);
    EXPECT_TRUE(DataTable::_propertyList.empty());
}

TEST_F(BootTest, AMalformedTableStopsTheStartAndIsNamed) {
    // The last text is valid JSON, but an id has to be a string.
    for (const char* text : {"[{", "{}", "[1]", R"([{"id": 1}])"}) {
        ReplaceTable("house", text);
        EXPECT_THAT([&] { LoadTables(); }, testing::ThrowsMessage<FatalError>(HasSubstr("houseSetting.json"))) << text;
    }
}

TEST_F(BootTest, TheServiceGetsTheChannelAndAsksUndecidedEuropeansOnly) {
    options.settings = Scratch() / "settings.json";
    DiskFiles().Write(options.settings, R"({"pushChannel": "_Bazary"})");
    using Consent = RewardedVideos::Consent;
    for (const auto& [european, consent, prompts] :
         {std::tuple{true, Consent::Undecided, 1}, {true, Consent::Personalised, 0}, {false, Consent::Undecided, 0}}) {
        // Each Launch starts the counters afresh, and the conditions are set before the frames in
        // which the service reads them.
        Launch();
        Videos().conditions.europeanTraffic = european;
        Videos().conditions.consent = consent;
        EnterGame();
        EXPECT_EQ(Videos().requests.consentPrompts, prompts);
        // The leading underscore of the setting is not passed on.
        EXPECT_EQ(Videos().requests.channel, "Bazary");
    }
}

TEST_F(BootTest, TheGameIsEnteredOfflineAndWhenTheServiceFails) {
    Launch();
    TheDevice().hasNetwork = false;
    EnterGame();
    EXPECT_EQ(Videos().requests.loads, 0);

    Launch();
    Videos().conditions.startFails = true;
    // The failure arrives on another thread and must still end up as a message on the screen.
    Videos().conditions.reportsFromAnotherThread = true;
    EnterGame();
    EXPECT_TRUE(Sees("广告SDK初始化失败！"));
    ExpectError("sdk初始化失败！");
}

TEST_F(BootTest, VideosLoadOneAtATimeAndFailuresStartTheCoolDown) {
    StartToTitle();
    int coolDowns = 0;
    EventCenter::AddListener(EventDef::AdButtonColdDown, [&](const std::any&) { ++coolDowns; });
    SDKManager& ads = SDKManager::Instance();
    ads.SDKLoadRewardVideo();
    EXPECT_TRUE(Logged("广告已经加载"));

    ads.WatchRewardAD();
    CheckScreen("video");
    // Set while the first video is showing, so that it applies to the load that follows the skip.
    Videos().conditions = {.loadFails = true, .framesToLoad = 200};
    Tap("SkipVideo");
    EXPECT_TRUE(Logged("是否得奖isReward：False"));
    ads.WatchRewardAD();
    EXPECT_EQ(TextOf("TongzhiText"), "广告正在加载中，请稍后...");
    // One load at the start and one after the skip; asking for a loaded video, or during a load,
    // adds none.
    EXPECT_EQ(Videos().requests.loads, 2);

    Frames(200);
    EXPECT_EQ(TextOf("TongzhiText"), "激励广告加载失败！\n错误码code：2\n消息message：暂时没有广告");
    EXPECT_EQ(coolDowns, 2);
    CheckScreen("toast");
}

} // namespace
} // namespace ink
