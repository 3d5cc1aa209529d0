/*
 * Checks the main panel: speed, pause, the author's status, the amounts and their tooltips, free
 * tickets and the serial page. Most tests set the state directly, through Role, Main or the loaded
 * tables, and then read the labels that the panel makes of it. A second fixture starts the game
 * from a copy of the assets that lacks one picture, to see how often the loss is reported.
 */
#include "day/author/Role.h"
#include "day/clock/Main.h"
#include "framework/events/EventCenter.h"
#include "framework/events/TheMessage.h"
#include "framework/tables/DataTable.h"
#include "platform/scene/Assets.h"
#include "platform/ui/Image.h"
#include "progress/hud/UI2Panel.h"
#include "save/items/ItemManager.h"
#include "tests/support/GameTest.h"

namespace ink {
namespace {

class MainPanelTest : public GameTest {
protected:
    // The seven characters of the pen name give the panel a long name to fit in each of these
    // tests.
    void SetUp() override { StartNewGame("七个字的长笔名"); }
};

TEST_F(MainPanelTest, TheSpeedCyclesByDayAndIsRefusedAtNight) {
    // The seconds are the length of one game hour. The game starts at X1 with 2 seconds, each step
    // halves it, and the third tap returns to the start.
    for (const auto& [label, seconds] : {std::pair{"X2", 1.0F}, {"X4", 0.5F}, {"X1", 2.0F}}) {
        Tap("btn_timeSpeed");
        EXPECT_EQ(TextOf("txt_timeSpeed"), label);
        EXPECT_EQ(Main::S->GetCurTimeFlow(), seconds);
    }
    // 23 is past the ordinary bedtime of 22, so speeding up is refused. Under the hard rhythm the
    // day lasts until 24, and the same tap at the same hour is accepted.
    Main::S->SetTime(23);
    Tap("btn_timeSpeed");
    EXPECT_TRUE(Sees("夜晚中，无法加速"));
    EXPECT_EQ(TextOf("txt_timeSpeed"), "X1");

    Tap("btn_hardWork");
    Tap("btn_timeSpeed");
    EXPECT_TRUE(Sees("作息时间：07:00-24:00"));
    EXPECT_EQ(TextOf("txt_timeSpeed"), "X2");
    Tap("btn_commonWork");
    EXPECT_EQ(TextOf("txt_wakeUpTime") + TextOf("txt_sleepTime"), "08:0022:00");
}

TEST_F(MainPanelTest, APauseHoldsTheHourUntilItIsEnded) {
    Tap("btn_pause");
    // Running, the game needs no more than 125 frames for an hour at this speed, so 600 frames
    // would move the clock by several.
    Frames(600);
    EXPECT_EQ(Main::S->time(), 20);
    Tap("btn_resume");
    Frames(125);
    EXPECT_EQ(Main::S->time(), 21);
}

TEST_F(MainPanelTest, SleepComesBeforeTirednessAndThatBeforeTheMode) {
    // Ordered by precedence: sleep wins even at energy 0, then tiredness up to and including 30,
    // and from 31 the mode decides.
    for (const auto& [mode, energy, word] : {std::tuple{RoleType::Sleep, 0, "睡觉"},
                                             {RoleType::Working, 30, "劳累"},
                                             {RoleType::Working, 31, "工作"},
                                             {RoleType::Rest, 31, "发呆"}}) {
        Role::S->NowMod = Main::S->Getmod(mode);
        Role::SetEnegy(energy);
        // The label is read with no frame in between, so the message itself must redraw the
        // status, and it has to come after mode and energy are set.
        EventCenter::Call(EventDef::MainPanel, MainPanelMessage(TheMessageType::ChangeRoleStatus));
        EXPECT_EQ(TextOf("txt_status"), word);
        EXPECT_EQ(TextOf("txt_energyBar"), std::to_string(energy) + "%");
    }
}

TEST_F(MainPanelTest, TheLargestAmountsFitAndEveryIconExplainsItself) {
    Main::SetMoney(99'999'999);
    Role::Fans = 99'999'999'998;
    Role::Light = 9999;
    Role::SetSkill({234, 234, 234, 234});
    CheckScreen("hud");
    ReadNotices();
    // Cut, not rounded: 99,999,999 is 9999.9999万, which rounding would turn into 10000.0万.
    EXPECT_EQ(TextOf("txt_money"), "9999.9万");
    EXPECT_FALSE(IsShown("Diagnostics"));

    for (const auto& [icon, property] : {std::pair{"WLight", 10007}, {"PenSkill", 10004}, {"Hottt", 10011}}) {
        Tap(icon);
        CheckScreen("hud-tooltip");
        EXPECT_EQ(TextOf("txt_name"), DataTable::FindPropertySetting(property)->name);
        // A tap on a free spot puts the tooltip away before the next icon is tried.
        Player().TapAt({270, 450});
    }
}

TEST_F(MainPanelTest, FreeTicketsStopAtTheItemsLimit) {
    // The limit is lowered in the loaded table, where it is kept as text. Three taps then pass it
    // by one, and the third must add nothing.
    for (ItemSetting& item : DataTable::_itemList)
        if (item.id == "10002")
            item.maxCount = "2";
    for (int i = 0; i < 3; ++i)
        Tap("btn_freeAD");
    EXPECT_EQ(ItemManager::Instance().FindItemCount(10002), 2U);
}

TEST_F(MainPanelTest, ThereIsNoSerialPageWithoutABook) {
    FindInScene<UI2Panel>("Canvas/UI2")->PageChange(true);
    Frames(5);
    EXPECT_TRUE(Sees("您还未创建书稿"));
    EXPECT_FALSE(IsShown("TheUploading"));
}

/// The game on an installation that has lost the picture of the tired author.
class MainPanelWithoutAnIcon : public GameTest {
protected:
    void SetUp() override {
        // The picture is removed from a copy in the scratch folder, so the real assets stay whole,
        // and the game is started after that to load from the copy.
        const Path installed = Scratch() / "installed";
        std::filesystem::copy(options.assets, installed, std::filesystem::copy_options::recursive);
        std::filesystem::remove(installed / Assets::PictureFile(lostIcon));
        options.assets = installed;
        StartNewGame();
    }

    static constexpr const char* lostIcon = "ICON/others/touxaing_tired";
};

TEST_F(MainPanelWithoutAnIcon, TheStatusIsShownOnceForEachChangeAndTheLostPictureReportedOnce) {
    // The pause keeps the hours from changing the energy that the test sets.
    Tap("btn_pause");
    for (int time = 1; time <= 2; ++time) {
        Role::SetEnegy(20);
        // A picture looked for in every frame would be reported about 120 times here.
        Frames(120);
        EXPECT_EQ(TextOf("txt_status"), "劳累");
        EXPECT_EQ(FindInScene<Image>("img_headIcon")->PicturePath(), "");
        // Once for each time that the tired author is shown, not in every frame that shows it.
        EXPECT_EQ(TimesLogged(lostIcon), time);
        // Back above the limit for tiredness, so that the next round is a new change and may
        // report the picture once more.
        Role::SetEnegy(80);
        Frames(2);
        EXPECT_EQ(TextOf("txt_status"), "发呆");
    }
    ExpectError(lostIcon);
}

} // namespace
} // namespace ink
