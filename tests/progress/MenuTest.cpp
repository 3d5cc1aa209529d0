/*
 * Walks through the menu and its windows: hints, sliding, forum links, the entries, help, volumes
 * and the yes-or-no question. Each test starts a new game and opens what it needs by taps. Two
 * things are watched throughout: the clock, which stands while the menu is open, and the pictures
 * taken of each window. Windows lie over the menu and block it, so they have to be closed from the
 * top down before an entry can be reached again.
 */
#include <fmt/format.h>

#include "RoleInfo.pb.h"
#include "app/Settings.h"
#include "day/clock/ClockRules.h"
#include "day/clock/Main.h"
#include "framework/boot/Game.h"
#include "framework/events/EventMgr.h"
#include "framework/panels/PanelMgr.h"
#include "framework/sound/AuditionManage.h"
#include "platform/device/AudioSource.h"
#include "platform/ui/Slider.h"
#include "progress/guide/Guide.h"
#include "progress/menu/OpNoticePanel.h"
#include "publishing/finished/FinshBook.h"
#include "save/record/RoleDataModel.h"
#include "tests/support/GameTest.h"

namespace ink {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class MenuTest : public GameTest {
protected:
    void SetUp() override { StartNewGame(); }

    // Thirty frames are enough for a panel to finish its slide, so positions and further taps can
    // rely on it being at rest.
    void Open(std::string_view button) {
        Tap(button);
        Frames(30);
    }
    // The first opening in a new game brings notices that would lie over the entries, so they are
    // read away here.
    void OpenMenu() {
        Open("btn_gameMenu");
        ReadNotices();
    }
    void OpenSubMenu() {
        OpenMenu();
        Open("More");
    }
    // The menu rests at 69 when open and at -69 when closed, and values in between mean that it is
    // moving.
    static float MenuX() { return FindInScene("MenuePanel/Menu")->AnchoredPosition().x; }
    static float VolumeOf(const char* node) { return FindInScene<AudioSource>(node)->Volume(); }
};

TEST_F(MenuTest, EveryHintFitsItsNoticeAndIsShownOnce) {
    // Clears the marks of hints already shown, so that each one can appear again. GuideCharge is
    // then called twice for each hint, and the second call must bring nothing.
    Guide::S->Guides.fill(0);
    for (int hint = 0; hint < Guide::HintCount; ++hint) {
        Guide::S->GuideCharge(hint);
        ASSERT_TRUE(IsShown("tongs")) << hint;
        // The number of pages is not known here: turning past the last one closes the sheet, and
        // that ends the loop.
        for (int page = 1; IsShown("tongs"); ++page) {
            CheckScreen("hint-" + std::to_string(hint) + "-" + std::to_string(page));
            Tap("Sheet/next");
        }
        Guide::S->GuideCharge(hint);
        EXPECT_THAT(ReadNotices(), IsEmpty());
    }
}

TEST_F(MenuTest, TheMenuSlidesStopsTimeAndTurnsBackFromWhereItIs) {
    Open("btn_gameMenu");
    EXPECT_THAT(ReadNotices(), Not(IsEmpty()));
    EXPECT_EQ(MenuX(), 69);
    EXPECT_FALSE(Main::TimeFlow);
    CheckScreen("menu");
    Open("MenuePanel/btn_emptyClose");
    EXPECT_EQ(MenuX(), -69);
    EXPECT_TRUE(Main::TimeFlow);

    Tap("btn_gameMenu");
    // The notices were read at the first opening and must not return. Nothing is waited for here,
    // so the menu is still on its way.
    EXPECT_THAT(ReadNotices(), IsEmpty());
    Tap("MenuePanel/btn_emptyClose");
    // Closed in mid-slide, the menu must turn round where it is. A jump to the open place before
    // going back would show as a value near 69.
    EXPECT_GT(MenuX(), -69);
    EXPECT_LT(MenuX(), 0);
    Frames(30);
    EXPECT_EQ(MenuX(), -69);
}

TEST_F(MenuTest, TheForumIsThatOfTheChannel) {
    OpenMenu();
    Tap("Entries/GameMsg");
    // Changed between two taps in the same game, so the link has to be chosen when the entry is
    // tapped and not when the menu is built.
    Game::Instance->gameChannel = GameChannel::_Plazor;
    Tap("Entries/GameMsg");
    EXPECT_THAT(TheDevice().urls->opened,
                ElementsAre(Settings::Current().forumLink, Settings::Current().plazorForumLink));
}

TEST_F(MenuTest, EveryEntryOpensItsWindowOverTheMenu) {
    struct Case {
        const char* entry;
        const char* shown;
    };
    const auto check = [&](const Case& each) {
        SCOPED_TRACE(each.entry);
        Open(each.entry);
        EXPECT_TRUE(IsShown(each.shown));
        // The window must cover the entry that opened it, or a second tap could open it twice.
        EXPECT_FALSE(Driver::CanReach(*Player().Find(each.entry)));
        CheckScreen(std::string("menu-") + each.entry);
    };
    for (const Case& each : std::initializer_list<Case>{{"Archive", "ArchivePanel"},
                                                        {"QuitAndSave", "ArchivePanel"},
                                                        {"NetInfo", "Netlist(Clone)"},
                                                        {"AddQQ", "GroupKey"},
                                                        {"More", "Messageson(Clone)"}}) {
        // Each case gets a game of its own, because the window left open by the last one would
        // block the next entry.
        StartNewGame();
        OpenMenu();
        check(each);
    }
    for (const Case& each : std::initializer_list<Case>{{"btn_help", "GameIntrPanel"},
                                                        {"btn_roleRange", "RoleMessage(Clone)"},
                                                        {"btn_bag", "KnapsackPanel"},
                                                        {"btn_motive", "tongs"},
                                                        {"btn_bookRank", "Bookrank(Clone)"},
                                                        {"btn_highScores", "ScoerList(Clone)"},
                                                        {"btn_finishedBooks", "FinishBook(Clone)"},
                                                        {"btn_sites", "Netlist(Clone)"},
                                                        {"btn_settings", "Settting(Clone)"},
                                                        {"btn_thanks", "ThanksPanel"}}) {
        StartNewGame();
        // A book and a score are added once the new game stands and before the menu opens, so the
        // lists of finished books and high scores have something to show.
        FinshBook::S->F_books.emplace_back();
        TheDevice().preferences->SetText("ScoreL", "前辈!100@");
        OpenSubMenu();
        check(each);
    }
}

TEST_F(MenuTest, TheHelpWrapsKeepsItsPageAndCountsAsProgress) {
    OpenSubMenu();
    Open("btn_help");
    // Merely opening the help is enough to set this mark.
    EXPECT_TRUE(RoleDataModel::Instance().GetAchievementData().ifclickedgameintro());
    // Left from the first page wraps to the twelfth, and the first step to the right in the loop
    // wraps back from 12 to 1.
    Tap("LeftBtn");
    EXPECT_EQ(TextOf("Titles/Count"), "12/12");
    for (int page = 1; page <= 12; ++page) {
        Tap("RightBtn");
        EXPECT_EQ(TextOf("Titles/Count"), std::to_string(page) + "/12");
        CheckScreen("help-" + std::to_string(page));
    }
    // A tap outside closes the window as the button does. Reopened, the help shows the title of
    // page 12, where the loop had left it.
    Player().TapAt({270, 900});
    EXPECT_FALSE(IsShown("GameIntrPanel"));
    Open("btn_help");
    EXPECT_EQ(TextOf("Content/Title"), "关于出版 电视剧 电影");
    Tap("btn_closeHelp");

    // The windows are closed in the order in which they lie, and time runs again when the menu
    // itself is gone.
    Open("btn_thanks");
    Tap("ThanksPanel/content/btn_close");
    Tap("btn_closeSubMenu");
    Tap("MenuePanel/btn_emptyClose");
    EXPECT_TRUE(Main::TimeFlow);
}

TEST_F(MenuTest, TheHelpOnTheRhythmsNamesTheHoursThatTheClockKeeps) {
    OpenSubMenu();
    Open("btn_help");
    // Stops after twelve pages at the latest, so a missing title ends in the failed check below
    // and not in an endless loop.
    for (int page = 0; page < 12 && TextOf("Content/Title") != "关于工作节奏"; ++page)
        Tap("RightBtn");
    ASSERT_EQ(TextOf("Content/Title"), "关于工作节奏");
    for (const auto& [rhythm, name] : {std::pair{WorkType::Common, "普通"}, {WorkType::Hard, "刻苦"}})
        EXPECT_THAT(TextOf("Content/Msg"),
                    HasSubstr(fmt::format("{} {}：00~{}：00工作", name, ClockRules::RisingHour(rhythm),
                                          ClockRules::Bedtime(rhythm))));
}

TEST_F(MenuTest, VolumesActAtOnceAndAreStoredOnClosing) {
    OpenSubMenu();
    Open("btn_settings");
    // The slider has to start from the volume that is playing, or opening the settings would
    // misstate it.
    EXPECT_EQ(FindInScene<Slider>("BgmCon")->Value(), VolumeOf("Main Camera"));
    const Vec2 middle = FindInScene("BgmCon")->CanvasRect().Centre();
    // Pulled from the middle to the screen's left edge, which is the slider's lowest value, 0. The
    // tap on the other slider hits its middle and gives about 0.5.
    Player().Drag(middle, {0, middle.y});
    Tap("FBXcon");
    EXPECT_EQ(VolumeOf("Main Camera"), 0);
    // The sound has changed already, but nothing is stored before the window is closed.
    EXPECT_FALSE(TheDevice().preferences->Has(musicVolumeKey));
    Tap("btn_closeSettings");
    EXPECT_FALSE(IsShown("BgmCon"));

    // A fresh start reads the volumes from the preferences, which shows that closing stored both.
    // The tapped one gets a tolerance, as its value depends on where the tap lands.
    StartToTitle();
    EXPECT_EQ(VolumeOf("Main Camera"), 0);
    EXPECT_NEAR(VolumeOf("Day/Role"), 0.5, 0.01);
}

TEST_F(MenuTest, AQuestionRunsItsCallbackOnlyWhenConfirmedAndAlwaysCloses) {
    std::vector<int> calls;
    EventMgr::Instance->AddOneEvent("Note", [&](const std::any& arg) { calls.push_back(std::any_cast<int>(arg)); });
    int number = 0;
    // The question carries 1, 2 and 3 in turn. The first is declined, the second confirmed, and
    // the third confirmed for a callback that nobody registered, which must do nothing and still
    // close the panel. So the one number to arrive is 2.
    for (const auto& [callback, button] : {std::pair{"Note", "BackBtn"}, {"Note", "SurBtn"}, {"Unknown", "SurBtn"}}) {
        PanelMgr::Instance->OpenPanel<OpNoticePanel>(PanelMgr::Instance->GetPanelParent(),
                                                     {std::string("是否删除?"), std::string(callback), ++number});
        CheckScreen("question");
        EXPECT_EQ(TextOf("BackImg/Msg"), "是否删除?");
        Tap(button);
        EXPECT_FALSE(IsShown("OpNoticePanel"));
    }
    EXPECT_THAT(calls, ElementsAre(2));
}

} // namespace
} // namespace ink
