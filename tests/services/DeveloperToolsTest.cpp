/*
 * Loads a saved slot with a running serial, uses the developer panel and the W key, and compares
 * book, author, house, money, items and preferences with exact figures. These are totals over all
 * the taps on top of what the slot holds, so another button or another slot shifts them. The flag
 * must be set before the game starts, as options are handed over at launch.
 */
#include "day/author/Role.h"
#include "day/clock/Main.h"
#include "day/house/LevelUp.h"
#include "platform/ui/Input.h"
#include "save/items/ItemManager.h"
#include "tests/support/SaveTest.h"
#include "writing/serial/TheUpdatingBook.h"

namespace ink {
namespace {

class DeveloperTools : public SaveTest {
protected:
    void ContinueASerial() {
        Put(SlotFolder(2), SerialSlot());
        StartToTitle();
        EnterSlot(2);
        Tap("btn_pause");
    }

    void ReleaseW() {
        TheInput().Post({.kind = InputEvent::Kind::KeyUp, .text = "W"});
        Frames(1);
    }
};

TEST_F(DeveloperTools, DoNotExistWithoutTheFlag) {
    ContinueASerial();
    // Asks the tree and not the screen: without the flag the panel is absent, whereas with it the
    // panel is merely closed at first.
    EXPECT_FALSE(FindInScene("Canvas")->Find("GMView"));
    EXPECT_FALSE(IsShown("btn_developer"));
    ReleaseW();
    EXPECT_EQ(Role::Fans, 8642);
}

TEST_F(DeveloperTools, ChangeTheBookTheAuthorAndTheDevice) {
    options.developerTools = true;
    ContinueASerial();
    EXPECT_FALSE(IsShown("GMView"));
    CheckScreen("developer-button");
    Tap("btn_developer");
    CheckScreen("developer-tools");

    for (const char* button : {"btn_chubanStatus", "btn_TVStatus", "btn_movie", "btn_addFans", "btn_getBuji",
                               "btn_houseUp", "btn_add1000y", "btn_addHighScore", "btn_play", "btn_openTips"})
        Tap(button);
    ReleaseW();
    const TheUpdateingBookItem& book = TheUpdatingBook::CurrentBook();
    EXPECT_EQ(static_cast<int>(book.Users), 1234 + 3000 + 9000 + 30'000 + 12'000);
    EXPECT_EQ(book.Chapter, 33);
    EXPECT_EQ(book.Shourus[TheUpdateingBookItem::CopiesSold], 4003);
    EXPECT_EQ(Role::Fans, 118'642);
    EXPECT_EQ(Main::Money(), 105'000'001'000);
    EXPECT_EQ(LevelUp::S->HouseJindu, 240);
    EXPECT_EQ(Role::Enegy(), 172);
    // The last 100 energy arrive some time after the taps, so the value is read both at once and
    // 60 frames on.
    Frames(60);
    EXPECT_EQ(Role::Enegy(), 272);

    Run("tap input_getItemId\ntype 10002\ntap input_getItemCount\ntype 5\ntap btn_getItem\n"
        "tap input_loseItemId\ntype 10002\ntap input_loseItemCount\ntype 2\ntap btn_loseItem");
    EXPECT_EQ(ItemManager::Instance().FindItemCount(10002), 3U);

    // Read before btn_cleanPrfs removes the key; what follows the @ is left open.
    EXPECT_THAT(TheDevice().preferences->GetText("ScoreL"), testing::StartsWith("你好!4334257@"));
    Tap("btn_cleanPrfs");
    EXPECT_FALSE(TheDevice().preferences->Has("ScoreL"));
    Tap("btn_closeDeveloper");
    EXPECT_FALSE(IsShown("GMView"));
}

TEST_F(DeveloperTools, LeaveTheBookAloneWhileThereIsNone) {
    options.developerTools = true;
    StartNewGame();
    Tap("btn_developer");
    Tap("btn_chubanStatus");
    // With no book, neither the button nor the key may add users or fans.
    ReleaseW();
    EXPECT_EQ(TheUpdatingBook::CurrentBook().Users, 0);
    EXPECT_EQ(Role::Fans, 0);
}

} // namespace
} // namespace ink
