/*
 * Checks the three ways in which the game tells the player something: toasts that rise and fade,
 * notices that stop the clock until they are read, and ticker lines that cross the screen while
 * time flows.
 */
#include "day/clock/Main.h"
#include "publishing/events/EventMake.h"
#include "publishing/notices/MessageText.h"
#include "publishing/notices/Tongzhi.h"
#include "tests/support/GameTest.h"

namespace ink {
namespace {

using NoticesTest = GameTest;

TEST_F(NoticesTest, AToastRisesAndFadesAndDropsWhatComesMeanwhile) {
    ReplaceAsset("templates/Notices/Toast.xml", R"(<Image solid="ink"><Label name="TongzhiText"/></Image>)");
    StartToTitle();
    Tongzhi::S->CreatTongzhi("快");
    // The handle turns false once the node is gone, which is how the end of the toast is noticed
    // below.
    const Handle<Node> fast = FindInScene("Toast(Clone)");
    // Dropped because a toast is already up, while the slow one asked for right after it does get
    // shown.
    Tongzhi::S->CreatTongzhi("丢");
    Tongzhi::S->CreateSlowMoveTongzhi("慢");
    EXPECT_FALSE(Player().FindText("丢"));
    Frames(90);
    EXPECT_NEAR(fast->AnchoredPosition().y, 75, 0.01);
    Frames(7);
    EXPECT_TRUE(!fast && Player().FindText("慢"));
    Frames(97);
    EXPECT_FALSE(Player().FindText("慢"));
}

TEST_F(NoticesTest, NoticesPileUpNewestFirstAndHoldTheClockUntilTheLastIsRead) {
    StartNewGame();
    EventMake::S->CreatTongzhi({"先来的"});
    EventMake::S->CreatTongzhi({"上月账单已经出来了！\n扣除基本生活费：300元", "请注意您的资产。"});
    CheckScreen("notice");
    // One tap for each of the two pages of the newer notice. The older one is still unread, so the
    // clock must stand still.
    Tap("next");
    Tap("next");
    EXPECT_FALSE(Main::TimeFlow);
    EXPECT_THAT(ReadNotices(), testing::ElementsAre("先来的"));
    EXPECT_TRUE(Main::TimeFlow);
}

TEST_F(NoticesTest, TickerLinesCrossOneAtATimeWhileTimeFlows) {
    StartNewGame();
    const Node& ticker = *FindInScene("Ticker");
    RunUntil([&] { return ticker.ChildCount() == 0; });
    Tap("btn_pause");
    MessageText::S->CreatMessage("十个汉字组成的一句话");
    MessageText::S->CreatMessage("abc");
    const Handle<Node> first = &ticker.Child(0);
    Frames(100);
    // While the game is paused the line does not move at all.
    EXPECT_EQ(first->OffsetMax().x, 0);

    Tap("btn_resume");
    Frames(120);
    CheckScreen("ticker");
    // 160 units a second, until 10 x 25 + 540 have passed.
    RunUntil([&] { return first->OffsetMax().x <= -790; });
    // The second line waits at its start until the first has crossed completely.
    EXPECT_EQ(ticker.Child(1).OffsetMax().x, 0);
    Frames(1);
    EXPECT_FALSE(first);
}

} // namespace
} // namespace ink
