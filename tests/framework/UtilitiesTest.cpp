/*
 * Checks the shared helpers one at a time: number and text conversion, weighted choice, time
 * stamps, save paths, the two event buses, the object pool, panel animation, red dots and
 * self-removing effects. Most tests run in an empty scene, where frames, clock and dice are set by
 * the test and timing can be stated in frames, at sixty to the second. The panel test starts the
 * title screen instead, because it needs PanelMgr and its own configuration table.
 */
#include "framework/common/CGameTime.h"
#include "framework/common/CommonUtil.h"
#include "framework/common/PathConstant.h"
#include "framework/confirm/Event.h"
#include "framework/effects/Removers.h"
#include "framework/events/EventCenter.h"
#include "framework/events/EventMgr.h"
#include "framework/panels/PanelMgr.h"
#include "framework/pool/ObjectPoolManager.h"
#include "framework/popups/BigTipsPanel.h"
#include "framework/reddots/RedPointManager.h"
#include "platform/ui/Button.h"
#include "tests/support/GameTest.h"

namespace ink {
namespace {

using testing::ElementsAre;

class FrameworkTest : public GameTest {
protected:
    void SetUp() override {
        ReplaceAsset("templates/Cell.xml", "<Node/>");
        StartEmpty();
    }

    // Take and Return have to be called with the same flag, which tells temporary objects from
    // those that are kept.
    static Handle<Node> Take(bool temporary) {
        return ObjectPoolManager::Instance().GetObjcectFromPool(ObjectPoolSingle::Job, TemplateOfTest::Named("Cell"),
                                                                temporary);
    }
    static void Return(Handle<Node> cell, bool temporary) {
        ObjectPoolManager::Instance().DisappearObjectToPool(ObjectPoolSingle::Job, cell, temporary);
    }
};

TEST(Counts, LargeOnesAreShortened) {
    // Shortening starts at 100000 and cuts digits off, one decimal for 万 and two for 亿, so
    // 99999999 stays 9999.9万 and does not become 1亿. A zero decimal is left out, and 99999999999
    // is given in words.
    const std::vector<std::pair<std::int64_t, std::string>> big{{-5, "-5"},
                                                                {99999, "99999"},
                                                                {100000, "10万"},
                                                                {123456, "12.3万"},
                                                                {99999999, "9999.9万"},
                                                                {100000000, "1亿"},
                                                                {123456789, "1.23亿"},
                                                                {99999999998, "999.99亿"},
                                                                {99999999999, "非常多"}};
    for (const auto& [count, text] : big)
        EXPECT_EQ(UIUtil::ShowBigCount(count), text);
    // The older display starts at 10000 and rounds: 12500 becomes 1.3万 and 19999 becomes 2.0万.
    const std::vector<std::pair<std::int64_t, std::string>> old{
        {-20000, "-20000"}, {9999, "9999"}, {10000, "1万"}, {12500, "1.3万"}, {19999, "2.0万"}};
    for (const auto& [count, text] : old)
        EXPECT_EQ(Old::Event::NumShow(count), text);
}

TEST_F(FrameworkTest, DesignTextThatDoesNotParseIsZero) {
    // A fraction, a stray letter, a value one above the int range and a double sign all give 0
    // rather than a partial number.
    for (const char* text : {"1.5", "12a", "", "2147483648", "+-1"})
        EXPECT_EQ(CommonUtil::ToInt32(text), 0) << text;
    EXPECT_EQ(CommonUtil::ToInt32(" +12 "), 12);
    EXPECT_EQ(CommonUtil::ToUInt64("-1"), 0U);
    EXPECT_EQ(CommonUtil::ToInt32(-2.5), -2);
    EXPECT_EQ(CommonUtil::ToInt32(3e9), 0);
    EXPECT_EQ(CommonUtil::ToFloat("") + CommonUtil::ToFloat("abc") + CommonUtil::ToFloat("2.5e1"), 25);
    ExpectError("str无法转float---abc");
    // An empty piece counts as 0, also the one behind the last separator.
    EXPECT_THAT(CommonUtil::SplitCfgOneDepth("3||4|"), ElementsAre(3, 0, 4, 0));
    // The comma splits first, then the dollar sign, then the bar. The trailing comma adds a group
    // that holds a single 0.
    EXPECT_THAT(CommonUtil::SplitThreeCfg("1|2$3,"),
                ElementsAre(ElementsAre(ElementsAre(1, 2), ElementsAre(3)), ElementsAre(ElementsAre(0))));
    EXPECT_EQ(UIUtil::ChangeArabicToChinese(12) + UIUtil::ChangeArabicToChinese(21), "十二该数字无法转汉字21");
    ExpectError("该数字无法转汉字21");
}

TEST_F(FrameworkTest, EachPositionOwnsARangeAsWideAsItsWeight) {
    Dice().ints = {1, 5, 6, 10};
    // The unreadable x weighs 0 like the first entry, so the total is 10. Rolls 1 to 5 fall to
    // position 1 and 6 to 10 to position 3; a zero weight owns no roll.
    for (const int position : {1, 1, 3, 3})
        EXPECT_EQ(CommonUtil::GetIndexByWeight(std::vector<std::string>{"0", "5", "x", "5"}), position);
    EXPECT_EQ(CommonUtil::GetIndexByWeight(std::vector<int>{0, 0}), 0);
}

TEST_F(FrameworkTest, TimeStampsRoundToEvenAndDaysEndInLocalTime) {
    const CGameTime& time = CGameTime::Instance();
    TheDevice().clock = Clock(12'500, 0);
    EXPECT_EQ(time.GetTimeStamp(), 12);
    TheDevice().clock = Clock(13'500, 0);
    EXPECT_EQ(time.GetTimeStamp(), 14);
    // The result is the time left from now until 23:59:59 of the day: 86399 - 14 = 86385.
    EXPECT_EQ(time.GetTo24TimeStampByTimeStamp(0), 86385);
    // 23:00 UTC is 07:00 of the next day, eight hours to the east.
    TheDevice().clock = Clock(23 * 3'600'000, 8 * 3600);
    // The day's end may lie in the past: 82800 - 25201 = 57599 is 15:59:59 UTC, which is 23:59:59
    // in local time.
    EXPECT_EQ(time.GetTo24TimeStampByTimeStamp(23 * 3600), -7 * 3600 - 1);
}

TEST_F(FrameworkTest, SlotFoldersAreCreatedInAndBesideTheDataFolder) {
    EXPECT_EQ(PathConstant::GetFileSavePathByIndex(3, "a"), Scratch() / "data/archives_3/a");
    // The older form appends the folder name to the data folder's name without a separator, which
    // puts it beside that folder.
    EXPECT_EQ(PathConstant::GetFileSavePathByIndexOld(0, "a"), Scratch() / "dataarchives_0/a");
    // Asking for a path is enough to create the folder.
    EXPECT_TRUE(DiskFiles().IsFolder(Scratch() / "data/archives_3"));
}

TEST_F(FrameworkTest, TheBusKeepsTheLastHandlerAndNamedCallbacksTheFirst) {
    std::string calls;
    EventCenter::AddListener(EventDef::UnlockPanel, [&](const std::any&) { calls += "first"; });
    EventCenter::AddListener(EventDef::UnlockPanel, [&](const std::any& arg) {
        // The handler removes itself while it runs, so the bus must keep it alive until it
        // returns; it still writes to calls afterwards.
        EventCenter::RemoveListener(EventDef::UnlockPanel);
        calls += std::any_cast<char>(arg);
    });
    // An empty handler is ignored and does not replace the one before it.
    EventCenter::AddListener(EventDef::UnlockPanel, {});
    // One event with two arguments is not delivered at all. In the next call each event gets the
    // argument at its own position, but the handler is gone after 'a'.
    EventCenter::BroadCast({EventDef::UnlockPanel}, {'x', 'y'});
    EventCenter::BroadCast({EventDef::UnlockPanel, EventDef::UnlockPanel}, {'a', 'b'});
    EXPECT_EQ(calls, "a");

    EventMgr& named = CreateNode("named").Add<EventMgr>();
    // An exception from a callback is logged and does not reach the caller of DoEvent.
    named.AddOneEvent("go", [](const std::any&) { throw std::runtime_error("the first"); });
    named.AddOneEvent("go", [&](const std::any&) { calls += "second"; });
    named.DoEvent("go", {});
    ExpectError("the first");
    EXPECT_EQ(calls, "a");
}

TEST_F(FrameworkTest, AListenerThatWasDestroyedIsNotCalled) {
    struct Listener : Component, INode {
        void OnHandle(const std::any& args) override { ++*std::any_cast<int*>(args); }
    };
    int calls = 0;
    Listener& listener = CreateNode("listener").Add<Listener>();
    EventCenter::Subscribe(EventDef::UnlockPanel, listener);
    EventCenter::Publish(EventDef::UnlockPanel, &calls);
    // No unsubscribing is needed: the bus has to notice by itself that the component is gone.
    listener.GetNode().Destroy();
    Frames(1);
    EventCenter::Publish(EventDef::UnlockPanel, &calls);
    EXPECT_EQ(calls, 1);
}

TEST_F(FrameworkTest, ThePoolHandsOutTheOldestOnceAndTrimsOneAtATime) {
    std::vector<Handle<Node>> cells(103);
    for (Handle<Node>& cell : cells)
        cell = Take(false);
    for (const Handle<Node>& cell : cells)
        Return(cell, false);
    // Returning the same object twice must not queue it twice, or two callers could be given one
    // node.
    Return(cells[0], false);
    EXPECT_EQ(Take(false), cells[0]);

    // One cell was handed out, so 102 wait in the pool. The first is trimmed between frames 70 and
    // 75 and another after the scene change, oldest first; with 100 left, cells[3] is still there.
    Frames(70);
    EXPECT_TRUE(cells[1]);
    Frames(5);
    EXPECT_TRUE(!cells[1] && cells[2]);
    LoadScene("Empty");
    Frames(300);
    EXPECT_TRUE(!cells[2] && cells[3]);

    EXPECT_FALSE(ObjectPoolManager::Instance().GetObjcectFromPool(ObjectPoolSingle::PostView,
                                                                  TemplateOfTest::Named("Nowhere"), false));
    ExpectError("找不到名字为Nowhere的物体");
}

TEST_F(FrameworkTest, ATemporaryObjectIsKeptForAMinute) {
    const Handle<Node> cell = Take(true);
    Return(cell, true);
    // 3600 frames are the full minute; three seconds later the object is gone.
    Frames(60 * 60);
    EXPECT_TRUE(cell);
    Frames(3 * 60);
    EXPECT_FALSE(cell);
}

TEST_F(FrameworkTest, APanelPopsInAndHooksEachButtonOnceWhileItIsOpen) {
    // The table is replaced before the start that loads it. 110 is a scale of 1.1, and 200 and 100
    // are milliseconds, hence 12 frames to overshoot and 6 to settle at 1.
    ReplaceAsset("res/DataTable/gameConfigSetting.json",
                 R"([{"id": "WindowScale", "val": "110"}, {"id": "WindowScaleTime", "val": "200"},
                     {"id": "WindowScaleBackTime", "val": "100"}])");
    StartToTitle();
    PanelMgr& panels = *PanelMgr::Instance;
    const Handle<BigTipsPanel> panel = panels.OpenPanel<BigTipsPanel>(panels.GetPanelParent());
    const Node& content = *panel->GetNode().Find("trans_content");
    for (const auto& [frames, scale] : {std::pair{0, 0.0F}, {12, 1.1F}, {6, 1.0F}}) {
        Frames(frames);
        EXPECT_FLOAT_EQ(content.Scale().x, scale);
    }

    int clicks = 0;
    Button& button = CreateNode("button").Add<Button>();
    panel->addBtnListener(
        &button, [&] { ++clicks; }, false);
    // The second call for the same button must not hook it again, or one click would count twice.
    // Closing the panel unhooks it, so the later click adds nothing.
    panel->addBtnListener(
        &button, [&] { ++clicks; }, false);
    Sounds().clear();
    button.Click();
    panels.ClosePanel(*panel);
    button.Click();
    EXPECT_EQ(clicks, 1);
    EXPECT_THAT(Sounds(), ElementsAre("click", "click"));
    EXPECT_EQ(panels.OpenPanel<BigTipsPanel>(panels.GetPanelParent()), panel);
}

TEST_F(FrameworkTest, ARedDotIsOnWhileAnyDotBelowItIs) {
    RedPointManager& dots = RedPointManager::Instance();
    Node& shown = CreateNode("dot");
    dots.SetRedPointUI(shown, RedPointType::AllTaskBtn, 0);
    EXPECT_FALSE(shown.IsActive());

    RedPoint& tab = dots.GetRedPointFromDic(RedPointType::CommonTaskBtn, 0);
    // Builds a tree of three levels: two single tasks under the tab, and the tab under the button
    // that is shown.
    RedPointManager::BindRedPoint(dots.GetRedPointFromDic(RedPointType::AllTaskBtn, 0), tab);
    for (const int id : {1, 2})
        RedPointManager::BindRedPoint(tab, dots.GetRedPointFromDic(RedPointType::CommonTaskSingle, id));
    // Task 1 keeps the top dot on while task 2 is off; it goes out when task 1 does too.
    for (const auto& [id, on, expected] : {std::tuple{1, true, true}, {2, false, true}, {1, false, false}}) {
        dots.ChangeRedPointStatus(RedPointType::CommonTaskSingle, id, on);
        dots.SetRedPointUI(shown, RedPointType::AllTaskBtn, 0);
        EXPECT_EQ(shown.IsActive(), expected);
    }
}

TEST_F(FrameworkTest, FallenEffectsRemoveThemselvesJustBelowTheirLimits) {
    const Handle<Node> slow = &CreateNode("slow").Add<Destoryit>().GetNode();
    const Handle<Node> quick = &CreateNode("quick").Add<Dan>().GetNode();
    // Exactly at the limit an effect stays, and half a unit below it is removed. One limit is
    // -1400 in local position, the other -1300 in anchored position.
    for (const float beyond : {0.0F, 0.5F}) {
        slow->SetLocalPosition({0, -1400 - beyond});
        quick->SetAnchoredPosition({0, -1300 - beyond});
        Frames(61);
        EXPECT_EQ(static_cast<bool>(slow), beyond == 0);
        EXPECT_EQ(static_cast<bool>(quick), beyond == 0);
    }
}

} // namespace
} // namespace ink
