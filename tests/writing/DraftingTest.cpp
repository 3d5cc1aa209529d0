/*
 * Plays the steps that turn an idea into an uploaded serial: choosing type and theme, the hours of
 * writing, the title and the site. Pure rules are checked by direct calls; the fixture's cases tap
 * named nodes of a running game, then read the singletons behind the windows or the texts on
 * screen. Long play is often skipped by writing straight into those singletons, with a frame or a
 * redraw afterwards where the screen has to catch up. Random results are fixed by queueing draws
 * in Dice() ahead of the code that takes them.
 */
#include "day/author/Role.h"
#include "day/clock/Main.h"
#include "framework/confirm/Event.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "progress/guide/Guide.h"
#include "progress/hub/CloseCreat.h"
#include "publishing/finished/FinshBook.h"
#include "publishing/sites/BookNet.h"
#include "publishing/sites/NetMessage.h"
#include "tests/support/GameTest.h"
#include "writing/catalogue/Bookmanerge.h"
#include "writing/catalogue/Fitness.h"
#include "writing/drafting/CreatBook.h"
#include "writing/drafting/DraftRules.h"
#include "writing/drafting/TheCreating.h"
#include "writing/effects/ThinkandCom.h"
#include "writing/effects/WriteEff.h"
#include "writing/serial/TheUpdatingBook.h"

namespace ink {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

TEST(DraftRules, TargetsLieInTheTenAboveTheSkill) {
    // A multiple of ten moves on to the next one, so 30 gives 40 and 0 gives 10. Whole-number
    // division does it: 25 / 10 * 10 + 10 = 30.
    for (const auto& [skill, lowest] : {std::pair{0, 10}, {9, 10}, {25, 30}, {30, 40}, {199, 200}})
        EXPECT_EQ(DraftRules::LowestTarget(skill), lowest) << skill;
}

TEST(DraftRules, TheHourlyIncreaseIsCutToOneDecimal) {
    // The rows fit the gap divided by 30 and then cut, not rounded: 17 / 30 = 0.566 gives 0.5. A
    // gap of 1 gives 0.0, so such a skill does not grow at all during the draft.
    for (const auto& [value, target, increase] : {std::tuple{5, 35, 1.0}, {9, 10, 0.0}, {1, 19, 0.6}, {2, 19, 0.5}})
        EXPECT_EQ(DraftRules::HourlyIncrease(value, target), increase) << value << " to " << target;
}

/// A new author at nine in the morning, who has read all hints.
class DraftingTest : public GameTest {
protected:
    void SetUp() override {
        StartNewGame();
        Guide::S->Guides.fill(1);
        // A draft costs 50, so this pays for one and leaves 10. A case that creates a second draft
        // has to refill it first.
        Role::Light = 60;
        SetHour(9);
    }

    // Jumps the clock instead of playing up to the hour, so the hours between are not lived
    // through. The two frames let per-frame code notice the new hour before the caller checks
    // anything.
    void SetHour(int hour) {
        Main::S->SetTime(hour);
        Main::S->ResetTimeTick();
        Frames(2);
    }
    // Callers tap inside the window straight away, so the wait for it belongs here.
    void OpenNewBookWindow() {
        Tap("btn_createNew");
        Frames(30);
    }
    // Accepts the type and theme that the window proposes and confirms the dialog. Needs at least
    // 50 inspiration, or the dialog with CloseAdd does not come.
    void CreateDraft() {
        OpenNewBookWindow();
        Tap("btn_createBook");
        Tap("CloseAdd");
    }
    void OpenSiteWindow() {
        CreateDraft();
        // Skips the writing by setting the hours to the finishing count; the frame lets the panel
        // take note before Upload is tapped.
        TheCreating::S->PPS = TheCreating::S->finishPPS;
        Frames(1);
        Tap("TheCreating/Upload");
    }
    // Stops before the confirmation, because a refused title opens no dialog and the caller has to
    // tell the two outcomes apart.
    void UploadAs(const std::string& title) {
        FindInScene<InputField>("BookTitle")->SetText(title);
        Tap("btn_uploadBook");
    }
    static std::string PictureOf(std::string_view path) { return std::string(FindInScene<Image>(path)->PicturePath()); }
};

TEST_F(DraftingTest, EveryPairHasAVerdictAndTrendsAddHotness) {
    // Walks the whole product of types and themes, so a new entry whose fit has no matching
    // verdict fails here.
    for (const std::string_view type : bookTypes)
        for (const std::string_view theme : bookThemes)
            EXPECT_FALSE(DraftRules::Verdict(Fitness::S->Fit(type, theme)).empty()) << type << theme;
    // A lower value is the better fit: it takes less off the score of the book.
    EXPECT_LT(Fitness::S->Fit("古代", "武侠"), Fitness::S->Fit("古代", "人工智能"));
    EXPECT_EQ(Fitness::S->Fit("科幻", "没有的主题"), Fitness::S->Fit("科幻", "黑客"));
    // Verdicts belong to exact values, not to ranges, so a number between two of them has no text.
    EXPECT_TRUE(DraftRules::Verdict(0.21).empty());

    // The base is 20, and the type and the theme add 40 each when they are in the trend: 20 + 40 +
    // 40 = 100 for both.
    Fitness::S->Hots = {"言情", "黑客"};
    EXPECT_EQ(Fitness::S->Hot("言情", "黑客"), 100);
    EXPECT_EQ(Fitness::S->Hot("言情", "战争"), 60);
    EXPECT_EQ(Fitness::S->Hot("古代", "黑客"), 60);
    EXPECT_EQ(Fitness::S->Hot("古代", "战争"), 20);
}

TEST_F(DraftingTest, TheTrendIsRolledOnceOnTheFirstOfAMonth) {
    struct Case {
        bool hasBook;
        std::deque<int> draws;
        std::array<std::string, 2> trend;
        bool suitsBook;
    };
    for (const Case& month :
         {Case{true, {0}, {"推理", "侦探"}, true}, Case{true, {1}, {"推理", "同人"}, true},
          Case{true, {2, 1, 9}, {"言情", "侦探"}, true}, Case{true, {9, 2, 20}, {"科幻", "赛博朋克"}, false},
          Case{false, {0, 7, 39}, {"犯罪", "人工智能"}, false}, Case{false, {1, 3}, {"恐怖", "同人"}, false}}) {
        TheUpdatingBook::S->UpdatingBook.reset();
        if (month.hasBook) {
            TheUpdatingBook::S->UpdatingBook.emplace().Name = "雾港";
            TheUpdatingBook::CurrentBook().Typetext = "推理";
            TheUpdatingBook::CurrentBook().Themetext = "侦探";
        }
        // This is the trend before the roll, so a row that still ends in its second entry is one
        // where only the type changed.
        Fitness::S->Hots = {"古代", "同人"};
        Dice().ints = month.draws;
        // Day 10 must not roll, and it separates this row's first of the month from the one
        // before. The repeated day 1 stands for further frames of the same day: another roll would
        // ask for draws that the row has not queued.
        for (const int day : {10, 1, 1, 1}) {
            Main::Day = day;
            Fitness::S->OnFrame();
        }
        EXPECT_EQ(Fitness::S->Hots, month.trend);
        EXPECT_EQ(TextOf("Trend"), month.trend[0] + '\n' + month.trend[1]);
        // A notice comes when the trend shares the type or the theme with the current book.
        // ReadNotices returns what has come since the last read, so the count belongs to this row
        // alone.
        EXPECT_EQ(ReadNotices().size(), month.suitsBook ? 1U : 0U);
    }
}

TEST_F(DraftingTest, TheNextAuthorInheritsNeitherDraftNorARollOfTheTrend) {
    CreateDraft();
    Main::Day = 5;
    Frames(1);
    CloseCreat::Back();
    Frames(30);
    // Both flags are static members, which outlive the scene; unless leaving the game resets them,
    // the next author starts with the old values.
    EXPECT_FALSE(TheCreating::Drafting);
    EXPECT_FALSE(Fitness::ChangeHot);
}

TEST_F(DraftingTest, TheNewBookWindowOffersUnlockedThemesFirst) {
    Bookmanerge& themes = *Bookmanerge::S;
    OpenNewBookWindow();
    EXPECT_FALSE(Main::TimeFlow);
    const std::vector<std::string> first = themes.BookThemeList;
    ASSERT_EQ(first.size(), 5U);
    // TTN holds the theme first and the type second, the reverse of the order in which Fit and Hot
    // take them.
    EXPECT_THAT(TheCreating::S->TTN, ElementsAre(first[0], "古代"));

    Tap("科幻/img");
    Tap(first[3] + "/img");
    EXPECT_THAT(TextOf("txt_themeDes"), StartsWith("“"));
    EXPECT_EQ(PictureOf("BookTypeImage"), "Book/type/02_science_fiction");
    CheckScreen("new-book");
    // BookThemelistPre holds the themes still locked. Tapping one only shows the hint, and the
    // choice made before must stand.
    Tap(themes.BookThemelistPre.back() + "/img");
    EXPECT_TRUE(Sees("通过行动或玩游戏解锁更多主题"));
    EXPECT_THAT(TheCreating::S->TTN, ElementsAre(first[3], "科幻"));

    Frames(70);
    // One short of the price of 50.
    Role::Light = 49;
    Tap("btn_createBook");
    EXPECT_TRUE(Sees("需要50灵感！"));
    Tap("btn_closeNewBook");
    EXPECT_TRUE(Main::TimeFlow);

    const std::string line = themes.UnlockByPlay(3);
    OpenNewBookWindow();
    const Handle<Node> grid = FindInScene("themeScroll/grid");
    // The grid shows the whole catalogue: the five themes from before, the new one in sixth place,
    // then the locked ones. That is why child 5 must be the theme named in the unlock line.
    EXPECT_EQ(grid->ChildCount(), 40);
    EXPECT_EQ(grid->Child(4).Name(), first[4]);
    EXPECT_EQ("解锁“" + grid->Child(5).Name() + "”", line);
}

TEST_F(DraftingTest, PlayUnlocksAThemeOneTimeInTwentyUntilNoneIsLeft) {
    Bookmanerge& themes = *Bookmanerge::S;
    // The queue serves both calls in turn: the 20 loses the first, and what is left wins the
    // second.
    Dice().ints = {20, 1, 2};
    EXPECT_EQ(themes.UnlockByPlay(1), "");
    EXPECT_EQ(themes.UnlockByPlay(1), "解锁“宫廷”");
    themes.Unlock("宫廷");
    // A name that is already unlocked or not in the catalogue is ignored, so the list keeps its
    // single entry.
    themes.Unlock("没有的主题");
    EXPECT_THAT(themes.BookThemeList, ElementsAre("宫廷"));

    // 50 is more than the catalogue holds; the list must still end with each theme exactly once.
    themes.MakePre(50);
    EXPECT_EQ(themes.UnlockByPlay(3), "");
    EXPECT_THAT(themes.BookThemeList, testing::UnorderedElementsAreArray(bookThemes));
}

TEST_F(DraftingTest, ADraftIsWrittenThroughANightAndUploaded) {
    Guide::S->Guides[Guide::DraftEnded] = 0;
    // Unlocked before the window is first opened, this theme heads the list, and the head of the
    // list is what the window proposes.
    Bookmanerge::S->Unlock("反乌托邦");
    Role::Light = 50;
    CreateDraft();
    EXPECT_EQ(Role::Light, 0);
    EXPECT_EQ(TextOf("DraftPair"), "反乌托邦/古代");
    EXPECT_EQ(TextOf("prosessLetter"), "0%");
    TheCreating& draft = *TheCreating::S;
    draft.TheCreatNum = {5, 9, 1, 1};
    draft.TheEndNum = {35, 10, 19, 19};
    // Has to follow the new values and targets, so that the hourly increases are worked out from
    // them: 1.0, 0.0, 0.6 and 0.6.
    draft.TheNum();

    Tap("Dragt");
    EXPECT_EQ(Role::S->NowMod.type, RoleType::Working);
    // The draft takes 16 hours, so 8 of them are 50%.
    RunUntil([&] { return draft.PPS == 8; });
    EXPECT_EQ(TextOf("prosessLetter"), "50%");
    CheckScreen("drafting");
    RunUntil([&] { return draft.PPS == 10; });
    EXPECT_THAT(ReadNotices(), ElementsAre(StartsWith("“古代”与“反乌托邦”")));

    PlayUntil([] { return !TheCreating::Working; });
    const int hoursByBedtime = draft.PPS;
    Tap("Dragt");
    EXPECT_TRUE(Sees("睡觉呢！"));
    PlayUntil([] { return Main::S->time() == 9; });
    // The night adds no hours, and it takes another tap to go on writing.
    EXPECT_EQ(draft.PPS, hoursByBedtime);
    Tap("Dragt");
    RunUntil([&] { return draft.PPS == 16; });
    EXPECT_THAT(ReadNotices(), ElementsAre(HasSubstr("上传")));
    EXPECT_EQ(Role::S->NowMod.type, RoleType::Rest);
    // After 16 hours the values are 5 + 16 * 1.0 = 21, 9 + 0 = 9 and 1 + 16 * 0.6 = 10.6, which is
    // shown cut to 10.
    EXPECT_EQ(TextOf("DraftScene") + TextOf("DraftCharacter") + TextOf("DraftStory"), "环境: 21角色: 9情节: 10");
    CheckScreen("draft-done");

    Tap("TheCreating/Upload");
    // A first book has no choice of site, so the arrows are hidden.
    EXPECT_FALSE(IsShown("nextPage"));
    Tap("BookTitle");
    Player().Type("山河旧梦");
    CheckScreen("upload-first-book");
    Tap("btn_uploadBook");
    Tap("CloseAdd");
    const TheUpdateingBookItem& book = TheUpdatingBook::CurrentBook();
    EXPECT_EQ(book.Name + book.Net + book.Themetext, "山河旧梦穿越网反乌托邦");
    // The book takes over the targets, not the values reached while drafting, which were 21, 9 and
    // 10.
    EXPECT_THAT(book.Natures, ElementsAre(35, 10, 19, 19));
    EXPECT_FALSE(TheCreating::Drafting || IsShown("TheCreating"));
    EXPECT_EQ(TextOf("txt_createNewAndEnd"), "完结");
    EXPECT_FALSE(IsShown("UploadEvent(Clone)"));
}

TEST_F(DraftingTest, APauseIsWorthOneHourHoweverLong) {
    CreateDraft();
    Tap("Dragt");
    Tap("TheCreating/Rest");
    const int before = TheCreating::S->PPS;
    SetHour(12);
    // Hours that pass while resting do not count by themselves; resuming then credits a single
    // hour, although three have gone by.
    EXPECT_EQ(TheCreating::S->PPS, before);
    Tap("Dragt");
    EXPECT_EQ(TheCreating::S->PPS, before + 1);
}

TEST_F(DraftingTest, ADraftWithMoreHoursThanItNeedsCanBeUploaded) {
    TheCreating::S->TTN = {"武侠", "古代"};
    // Four hours more than the 16 needed, which would be 125% without a limit.
    TheCreating::S->PPS = 20;
    TheCreating::S->TakeUp();
    EXPECT_EQ(TextOf("prosessLetter"), "100%");
    Tap("TheCreating/Upload");
    EXPECT_TRUE(IsShown("UploadBack"));
}

TEST_F(DraftingTest, AbandoningAsksTwiceAndRefundsNothing) {
    CreateDraft();
    Tap("Dragt");
    Tap("btn_createNew");
    TapText("弃坑");
    EXPECT_TRUE(Sees("确定要放弃吗？"));
    // In spite of its name, this button declines: the draft goes on. CloseAdd is the one that
    // confirms the abandoning.
    Tap("Abondon");
    EXPECT_TRUE(TheCreating::Working);

    Tap("btn_createNew");
    TapText("弃坑");
    Tap("CloseAdd");
    EXPECT_FALSE(TheCreating::Drafting || CreatBook::IsWriting || IsShown("TheCreating"));
    EXPECT_EQ(Role::S->NowMod.type, RoleType::Rest);
    // 10 are left of the 60 from SetUp; a refund would bring back 60.
    EXPECT_LT(Role::Light, 50);
    EXPECT_TRUE(Main::TimeFlow);

    Role::Light = 50;
    CreateDraft();
    EXPECT_EQ(TheCreating::S->PPS, 0);
    EXPECT_FALSE(TheCreating::Working);
}

TEST_F(DraftingTest, TitlesOfUpToEightCharactersAreKeptAsTyped) {
    OpenSiteWindow();
    // Length is counted as in UTF-16, where an emoji takes two places. Seven characters and an
    // emoji make nine and are refused, while the title accepted below has six and an emoji, which
    // makes eight.
    for (const char* title : {"一二三四五六七八九", "一二三四五六七😀"}) {
        UploadAs(title);
        EXPECT_TRUE(Sees("小说名字太长\n请重新输入"));
        EXPECT_FALSE(IsShown("CloseAdd"));
    }
    UploadAs("\"\\<b>书😀");
    Tap("CloseAdd");
    EXPECT_EQ(TheUpdatingBook::CurrentBook().Name, "\"\\<b>书😀");
}

TEST_F(DraftingTest, LaterBooksChooseTheirSite) {
    // One finished book is enough to make the next one a later book, which may choose its site.
    FinshBook::S->F_books.emplace_back();
    OpenSiteWindow();
    Tap("lastPage");
    EXPECT_EQ(TextOf("BookNetName"), "终点网");
    CheckScreen("upload-later-book");
    Tap("btn_closeUpload");
    Tap("TheCreating/Upload");
    // The window starts again at the first site when reopened: from the site shown before closing,
    // the next would have been 穿越网, not 18K. The fifth step proves that the round closes.
    for (const char* site : {"18K", "合连网", "终点网", "穿越网", "18K"}) {
        Tap("nextPage");
        EXPECT_EQ(TextOf("BookNetName"), site);
    }
    UploadAs("");
    Tap("CloseAdd");
    // An empty title is replaced by a numbered one: one finished book plus this one gives 2.
    EXPECT_EQ(TheUpdatingBook::CurrentBook().Name + TheUpdatingBook::CurrentBook().Net, "第2本小说18K");
}

TEST_F(DraftingTest, ASerialLeadsToItsIncomeListAndItsEnd) {
    OpenSiteWindow();
    UploadAs("");
    Tap("CloseAdd");
    Frames(30);
    Tap("btn_closeStrategy");
    TheUpdateingBookItem& book = TheUpdatingBook::CurrentBook();
    book.Chapter = 12;
    // -1 means that the next chapter is not begun, so the end comes one chapter on, at 13. With 0
    // words it is already begun, so it no longer counts as the last and the end moves to 14.
    for (const auto& [words, end] : {std::pair{-1, 13}, {0, 14}}) {
        book.NowZiShu = words;
        book.End = -1;
        // While a serial runs, the same button leads to the income list instead of the new book
        // window.
        OpenNewBookWindow();
        Tap("ShourI/btn_endBook");
        Tap("CloseAdd");
        EXPECT_EQ(book.End, end);
        EXPECT_FALSE(IsShown("ShouruTJ(Clone)"));
        EXPECT_TRUE(Main::TimeFlow);
    }
    Old::Event::S->FinshBook();
    EXPECT_TRUE(Sees("已经进入完结流程,请更新完成收尾内容。"));
}

TEST_F(DraftingTest, AnUnaskedEndLeavesOtherDialogsOpen) {
    Old::Event::S->AskLose();
    // Called without the income list that usually asks, so it must not close a dialog that
    // something else has opened.
    Old::Event::S->FinshConfirm();
    EXPECT_TRUE(TheUpdatingBook::CurrentBook().IsEndAnnounced());
    EXPECT_TRUE(Sees("很遗憾，您破产了。"));
}

TEST_F(DraftingTest, TheSecondOpenerFollowsTheSameRule) {
    CreatBook& opener = *FindInScene<CreatBook>("Drafting");
    opener.Booking();
    Tap("科幻/img");
    // Puts the type back to the default although another was tapped, without touching the window.
    CloseCreat::ChangeBookType();
    EXPECT_EQ(TheCreating::S->TTN[1], "古代");
    opener.DestortCre();
    EXPECT_FALSE(IsShown("CreatNew(Clone)"));

    CreateDraft();
    opener.Booking();
    EXPECT_TRUE(Sees("你已经有一本正在创建的小说了"));
    EXPECT_FALSE(IsShown("CreatNew(Clone)"));
}

TEST_F(DraftingTest, TheDraftsCoverOpensTheWorks) {
    CreateDraft();
    Tap("TheCreating/btn_book");
    EXPECT_TRUE(IsShown("trans_book"));
}

TEST_F(DraftingTest, SitesAreLookedUpByName) {
    BookNet& sites = *BookNet::S;
    // The figures are texts, as in the table of sites, and are turned into numbers when asked for:
    // 12 becomes 12000 readers.
    sites.Booknetslist = {
        {"甲", "12", {"99", "10", "20", "30", "40", "50"}, "", "150", "", "2.5", "10", "0.5", "", "1.5"}};
    // The score is 2 plus the number of limits reached, leaving out the first entry, 99. A sum of
    // 30 reaches 10, 20 and 30 and so gives 5.
    for (const auto& [sum, score] : {std::pair{9.9F, 2}, {10, 3}, {30, 5}, {49, 6}, {50, 7}})
        EXPECT_EQ(sites.GetScoer("甲", sum), score) << sum;
    const auto figures = [&](const char* name) {
        return std::tuple(sites.HigestUser(name), sites.LightNeed(name), sites.Hotdes(name), sites.Quna(name),
                          sites.Money(name), sites.GetNetParam(name));
    };
    EXPECT_EQ(figures("甲"), std::tuple(12000, 10, 2.5, 0.5, 150, 1.5F));
    EXPECT_EQ(figures("乙"), std::tuple(0, 0, 0.0, 0.0, 0, 0.0F));
    // An unknown site is no error: its figures are zero, but its score is the highest one.
    EXPECT_EQ(sites.GetScoer("乙", 0), 7);
    sites.Booknetslist[0].Pay = "很多";
    EXPECT_ANY_THROW(sites.Money("甲"));
}

TEST_F(DraftingTest, TheSiteBrowserWrapsAndLetsTimeRun) {
    NetMessage::S->Creat();
    CheckScreen("sites");
    for (const char* site : {"终点网", "合连网", "18K", "穿越网"}) {
        Tap("btn_lastSite");
        EXPECT_EQ(TextOf("netName"), site);
    }
    Tap("btn_nextSite");
    EXPECT_EQ(TextOf("netWords"), "10000字/章");
    EXPECT_TRUE(Main::TimeFlow);
    Tap("btn_closeSites");
    EXPECT_FALSE(IsShown("netMessage"));
}

TEST_F(DraftingTest, ThoughtsFollowEnergyAndFadeAtRest) {
    ThinkandCom& thoughts = *ThinkandCom::S;
    thoughts.Tstring = {};
    // Falling below 30 and rising above it are thought once each. At 30 itself nothing changes, so
    // the second 29 is not a new fall, and only 31 counts as recovered.
    for (const int energy : {31, 29, 28, 30, 29, 31}) {
        Role::SetEnegy(energy);
        thoughts.OnFrame();
    }
    EXPECT_THAT(thoughts.Tstring, ElementsAre("", "效率下降！", "效率回升"));
    thoughts.MakeThink();
    EXPECT_EQ(TextOf("Thought2"), "效率回升");
    RunUntil([&] { return !IsShown("ThoughtLines"); }, 1000);

    CreateDraft();
    Tap("Dragt");
    RunUntil([&] { return !thoughts.Tstring[1].empty(); }, 400);
    SetHour(22);
    EXPECT_EQ(TextOf("Thought2"), "Lay了！");
}

TEST_F(DraftingTest, BedtimeIsThoughtOnceForEachNewerLineWhileTheClockStands) {
    Tap("btn_pause");
    ThinkandCom& thoughts = *ThinkandCom::S;
    thoughts.Tstring = {"甲", "乙", "丙"};
    SetHour(22);
    Frames(30);
    // Thirty frames at the same hour add the line once. It comes back only after a newer line has
    // taken the last place, and the oldest of the three drops out each time.
    EXPECT_THAT(thoughts.Tstring, ElementsAre("乙", "丙", "Lay了！"));
    thoughts.Addthink("获得了灵感！");
    Frames(30);
    EXPECT_THAT(thoughts.Tstring, ElementsAre("Lay了！", "获得了灵感！", "Lay了！"));
}

TEST_F(DraftingTest, GlyphsFanOutAndRemoveThemselves) {
    Tap("btn_pause");
    const Handle<Node> holder = FindInScene("Zzz");
    // The skills come out of order, so the check below shows that the places from left to right go
    // by child order and not by skill.
    for (const int skill : {2, 0, 3, 1})
        WriteEff::S->CreatZimu(skill);
    WriteEff::S->CreatKeng();
    CheckScreen("glyphs");
    for (int i = 0; i < 3; ++i)
        EXPECT_LT(holder->Child(i).AnchoredPosition().x, holder->Child(i + 1).AnchoredPosition().x);
    EXPECT_GT(holder->Child(4).AnchoredPosition().y, 10);
    Frames(180);
    EXPECT_EQ(holder->ChildCount(), 0);

    // A glyph created under an inactive holder must still be there when the holder is shown again.
    holder->SetActive(false);
    WriteEff::S->CreatLight();
    Frames(90);
    holder->SetActive(true);
    Frames(40);
    ASSERT_EQ(holder->ChildCount(), 1);
    EXPECT_EQ(holder->Child(0).Get<Image>()->PicturePath(), "Effects/inspiration");
}

} // namespace
} // namespace ink
