/*
 * Opens the pop-up windows over the title screen and checks what a tap does to them, to their
 * callbacks and to a button lying beneath. PanelMgr opens them and counts the questions that hold
 * time; the older confirmations go through Old::Event, which stops Main::TimeFlow. The fixture
 * gathers callbacks in one string, so their order and number show in a single comparison.
 */
#include "day/clock/Main.h"
#include "framework/confirm/Event.h"
#include "framework/events/EventCenter.h"
#include "framework/panels/PanelMgr.h"
#include "framework/popups/BigTipsPanel.h"
#include "framework/popups/TipsPanel.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "tests/support/GameTest.h"

namespace ink {
namespace {

/// Pop-ups over a title screen that has one extra button, which counts its clicks.
class PopupsTest : public GameTest {
protected:
    void SetUp() override {
        ReplaceAsset("templates/Beneath.xml", R"(<Button rect="0 0 100 60"/>)");
        StartToTitle();
        Node& beneath = Instantiate(TemplateOfTest::Named("Beneath"), *FindInScene("MainMenu"));
        beneath.Get<Button>()->onClick.Add(beneath, [this] { ++clicksBeneath; });
    }

    static PanelMgr& Panels() { return *PanelMgr::Instance; }

    // The centre of the 100 by 60 button, and outside the windows that are closed by tapping
    // beside them.
    static constexpr Vec2 onTheButton{50, 30};
    int clicksBeneath = 0;
    std::string answers;
};

TEST_F(PopupsTest, QuestionsRunOneCallbackAndHoldTimeWhileOpen) {
    Panels().OpenCommonHint(
        "是否退出游戏？", [&] { answers += "yes"; }, [&] { answers += "no"; });
    CheckScreen("common-hint");
    EXPECT_EQ(TextOf("btn_ok") + TextOf("btn_cancel"), "确定取消");
    Panels().OpenForceHint("更新完成，是否写下一章？", {}, {}, "继续", "歇歇");
    // Each open question holds time by itself, so the count falls from 2 to 1 to 0 and time stays
    // held until the last one closes.
    EXPECT_EQ(Panels().GetBlockTimeFlowCount(), 2);

    Frames(20);
    // An empty callback is allowed: the window closes and nothing is added to the answers.
    TapText("继续");
    EXPECT_EQ(Panels().GetBlockTimeFlowCount(), 1);
    TapText("取消");
    EXPECT_EQ(answers, "no");
    EXPECT_EQ(Panels().GetBlockTimeFlowCount(), 0);

    Panels().OpenForceHint("更新完成，是否写下一章？", [&] { answers += "again"; });
    CheckScreen("force-hint");
    Tap("btn_ok");
    EXPECT_EQ(answers, "noagain");
}

TEST_F(PopupsTest, ATapOutsideClosesAndPressesTheButtonBeneathOnce) {
    Panels().OpenCommonHint(
        "问题", [&] { answers += "yes"; }, [&] { answers += "no"; });
    Frames(20);
    // This point is inside the window, so it stays open.
    Player().TapAt({270, 440});
    EXPECT_TRUE(IsShown("CommonHintPanel"));

    // The same tap closes the window and clicks the button. Neither callback runs, so a tap
    // outside is not the same as cancelling.
    Player().TapAt(onTheButton);
    EXPECT_FALSE(IsShown("CommonHintPanel"));
    EXPECT_EQ(clicksBeneath, 1);
    EXPECT_EQ(answers, "");
    EXPECT_EQ(Panels().GetBlockTimeFlowCount(), 0);
}

TEST_F(PopupsTest, ATapOutsideDoesNotReachThroughAnotherWindow) {
    Panels().OpenCommonHint("问题", {});
    Panels().OpenTips({TipsType::Customize, "说明"}, {0, 0});
    Frames(20);
    // The tooltip is the upper window and uses the tap up: the question below stays open and the
    // button is not clicked.
    Player().TapAt(onTheButton);
    EXPECT_FALSE(IsShown("TipsPanel"));
    EXPECT_TRUE(IsShown("CommonHintPanel"));
    EXPECT_EQ(clicksBeneath, 0);
}

TEST_F(PopupsTest, TheTooltipStaysOnTheScreen) {
    for (const Vec2 corner : {Vec2{1, 0}, Vec2{0, 1}}) {
        const Handle<TipsPanel> tips =
            Panels().OpenTips({.awardType = AwardType::Property, .awardId = 10007}, ViewportToWorld(corner));
        CheckScreen("tooltip");
        const Rect box = tips->GetNode().Find("trans_content")->CanvasRect();
        // Viewport y grows upwards and canvas y downwards. On the 540 by 960 canvas the corner (1,
        // 0) puts the box against the right and bottom edges, and (0, 1) puts it at x 0, y 0.
        EXPECT_NEAR(box.x, (540 - box.width) * corner.x, 0.01);
        EXPECT_NEAR(box.y, (960 - box.height) * (1 - corner.y), 0.01);
        EXPECT_NEAR(box.height, tips->GetNode().Find<Label>("txt_des")->PreferredHeight() + 21, 0.01);
        Player().TapAt({270, 480});
    }
}

TEST_F(PopupsTest, TheFloatingToastGoesSilentlyAfterASecondAndComesBackOpaque) {
    for (int round = 0; round < 2; ++round) {
        Sounds().clear();
        Panels().OpenFloatWindow("作息时间：08:00-22:00");
        CheckScreen("float-window");
        // The second round shows that the fading of the first leaves nothing behind.
        EXPECT_EQ(Player().Find("txt_content")->Get<Label>()->Opacity(), 1);
        Frames(39);
        EXPECT_TRUE(IsShown("FloatWindowPanel"));
        Frames(1);
        EXPECT_FALSE(IsShown("FloatWindowPanel"));
        EXPECT_THAT(Sounds(), testing::IsEmpty());
    }
}

TEST_F(PopupsTest, TheTextWindowClosesOnAnyTap) {
    // The strings are built explicitly because a bare literal would be handed over as char const*,
    // which the panel does not accept.
    Panels().OpenPanelByType<BigTipsPanel>(
        ObjectPoolSingle::BigTipsPanel, Panels().GetPanelParent(),
        {std::string("撰稿"),
         std::string("给杂志写几篇小稿子，换一点生活费。稿子写得越出彩，稿费就越高。\n偶尔还会有惊喜。")});
    CheckScreen("text-window");
    Player().TapAt(onTheButton);
    EXPECT_FALSE(IsShown("BigTipsPanel"));
    // Unlike a question, this window does not pass the closing tap on to the button.
    EXPECT_EQ(clicksBeneath, 0);
}

TEST_F(PopupsTest, AnArgumentOfTheWrongTypeIsALoggedErrorThatNamesItsReceiver) {
    // Arguments are matched by exact type. Each wrong one is logged separately, and the window
    // opens without text.
    Panels().OpenPanelByType<BigTipsPanel>(ObjectPoolSingle::BigTipsPanel, Panels().GetPanelParent(), {"撰稿", 5});
    ExpectError("ink::BigTipsPanel reads a value of type std::string but was handed char const*");
    ExpectError("ink::BigTipsPanel reads a value of type std::string but was handed int");
    EXPECT_EQ(TextOf("BigTipsPanel"), "");

    Panels().OpenPanelByType<BigTipsPanel>(ObjectPoolSingle::BigTipsPanel, Panels().GetPanelParent(),
                                           {std::string("撰稿")});
    EXPECT_EQ(TextOf("BigTipsPanel"), "撰稿") << "an argument left out is no error";

    EventCenter::Call(EventDef::InitRole, std::string("0"));
    ExpectError("InitRoleCommand reads a value of type int but was handed std::string");
}

TEST_F(PopupsTest, AnOlderConfirmationWorksAgainWhenTheNewerCloses) {
    Old::Event& event = *Old::Event::S;
    event.CreatEvent("很遗憾，您破产了。", "广告补助", false);
    EXPECT_FALSE(Main::TimeFlow);
    // Hooked while this is the one open confirmation, since the next one brings its own button.
    // The callback has to close the window itself.
    event.Confirm()->onClick.Add(event, [&] {
        answers += "older";
        event.CloseAsk();
    });
    CheckScreen("confirmation");
    event.CreatEvent("确定购买吗？", "购买", true);

    Tap("Abondon");
    EXPECT_EQ(TextOf("Message"), "很遗憾，您破产了。");
    Tap("CloseAdd");
    EXPECT_EQ(answers, "older");
    // Closing both leaves no child node behind.
    EXPECT_EQ(event.GetNode().ChildCount(), 0);
}

} // namespace
} // namespace ink
