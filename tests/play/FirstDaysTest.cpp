/*
 * Plays the opening of the game, from the title screen and the creation form through the first
 * days and nights to bankruptcy, and back into a saved game. Tests of the title screen stop at
 * StartToTitle, while the others begin with StartNewGame and let the clock run. Replaced tables go
 * in before either call. The helpers measure time through the clock itself, so they need time to
 * be flowing, and a notice or a ceremony left open would hold them up.
 */
#include <set>

#include "day/author/Role.h"
#include "day/clock/Main.h"
#include "day/title/StartNew.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Toggle.h"
#include "save/record/RoleDataModel.h"
#include "save/slots/ArchiveMgr.h"
#include "tests/support/GameTest.h"
#include "tools/drive/Commands.h"
#include "writing/drafting/CreatBook.h"

namespace ink {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

class FirstDaysTest : public GameTest {
protected:
    /// Submits the creation form with that pen name, once the last toast has faded.
    void Submit(const std::string& penName) {
        // Several refusals share one text. Without this wait, the toast of the previous name could
        // pass for the answer to the present one.
        RunUntil([this] { return !IsShown("TongzhiText"); });
        FindInScene<InputField>("Penname/InputField")->SetText({});
        Tap("Penname/InputField");
        Player().Type(penName);
        Tap("btn_create");
    }

    /// How many frames the next whole hour lasts.
    int FramesPerHour() {
        // Plays to the start of a fresh hour first, so an hour begun at the old speed is not
        // measured. The count starts at 1 for the frame that opened the hour: a result of 60 means
        // that the loop ran 59 times.
        PlayHours(1);
        int frames = 1;
        for (const int hour = Main::S->time(); Main::S->time() == hour; ++frames)
            Frames(1);
        Frames(1);
        return frames;
    }

    /// One letter for each hour from 21:00 to 9:00: awake or asleep.
    std::string WatchTheNight() {
        // The loop stops at 9 without noting it, so the string has 12 letters, for 21:00 to 8:00.
        // "AzzzzzzzzzzA" means asleep from 22 to 7, and "AAAzzzzzzzAA" asleep from 0 to 6: ten
        // hours against seven.
        std::string hours;
        for (PlayToHour(21); Main::S->time() != 9; PlayHours(1))
            hours += Role::S->NowMod.type == RoleType::Sleep ? 'z' : 'A';
        return hours;
    }

    // The condition presses the button as a side effect and ends once the ceremony has left the
    // screen. Time has to be flowing at the call, for the ceremony is first waited for.
    void SitThroughTheAwardCeremony() {
        PlayUntil([&] { return IsShown("Award(Clone)"); });
        RunUntil([&] {
            if (IsShown("btn_continue"))
                Tap("btn_continue");
            return !IsShown("Award(Clone)");
        });
    }

    bool StartIsAboveContinue() {
        return Player().Find("trans_startGame")->CanvasRect().y < Player().Find("trans_continueGame")->CanvasRect().y;
    }

    std::string State() { return RunCommand(Player(), "state"); }
};

TEST_F(FirstDaysTest, AnAuthorNeedsAShortPenNameAndTheAgreement) {
    StartToTitle();
    CheckScreen("title");
    Frames(600);
    EXPECT_EQ(State(), R"({"ok":true,"scene":"Sence_1","errors":0,"year":1,"month":1,"day":1,"hour":20,"money":600,)"
                       R"("timeFlow":false})");
    Tap("trans_startGame");
    CheckScreen("creation");
    // The limit is seven, and it is not counted in bytes: seven Chinese characters, 21 bytes in
    // UTF-8, are accepted below. The cat name has five characters and is still refused; in UTF-16
    // units it comes to 1 + 4 * 2 = 9.
    const std::pair<const char*, const char*> refusals[]{
        {"", "取个笔名吧！"}, {"八个字的超长笔名", "名字太长"}, {"abcdefgh", "名字太长"}, {"猫🐱🐱🐱🐱", "名字太长"}};
    for (const auto& [penName, refusal] : refusals) {
        Submit(penName);
        EXPECT_TRUE(Sees(refusal)) << penName;
    }
    // The agreement starts out ticked, so this tap takes it away and the one further down gives it
    // back. The refused name stays in the field and is used then.
    Tap("AgreeCheckbox");
    Submit("七个字的长笔名");
    EXPECT_TRUE(Sees("需要同意用户和隐私协议"));
    CheckScreen("creation-refused");
    Tap("btn_Block");
    EXPECT_TRUE(Sees("暂时不可选择女性"));
    EXPECT_TRUE(FindInScene<Toggle>("Sex/1")->IsOn());
    EXPECT_EQ(Role::Name, "");

    Tap("AgreeCheckbox");
    Tap("btn_create");
    EXPECT_FALSE(IsShown("MainMenu") || IsShown("RoleCreat(Clone)"));
    EXPECT_EQ(TextOf("txt_roleName"), "七个字的长笔名");
    CheckScreen("first-hint");
    EXPECT_FALSE(IsShown("GetMoney")) << "the starting money is counted once time flows";
    EXPECT_THAT(ReadNotices().at(0), StartsWith("欢迎"));
    EXPECT_TRUE(Main::TimeFlow);
    EXPECT_EQ(Role::Sex, 1);
}

TEST_F(FirstDaysTest, EveryWindowOfTheTitleScreenLeadsBackToIt) {
    StartToTitle();
    Run("tap trans_startGame\ntap btn_userAgreement");
    CheckScreen("user-agreement");
    Run("tap btn_closeUserAgreement\ntap btn_privacyAgreement");
    CheckScreen("privacy-agreement");
    Run("tap btn_closePrivacyAgreement\ntap btn_closeCreation");
    StartNew::S->Ask("追风的猫");
    CheckScreen("existing-author");
    EXPECT_EQ(TextOf("Exit"), "已有作者：追风的猫");
    Run("tap btn_closeAsk\ntap Quit\nframes 20\ntap btn_cancel");
    EXPECT_FALSE(TheDevice().wantsToQuit);
    Run("tap Quit\nframes 20\ntap btn_ok");
    EXPECT_TRUE(TheDevice().wantsToQuit);
}

TEST_F(FirstDaysTest, RandomPenNamesFollowTheThreePatternsAndAreShort) {
    // Noun, verb, noun gives 猫追鱼 and 鱼追猫, adjective and noun the two 会飞的 names, and firstName with
    // lastName the rest. The long noun has seven characters already, so whatever is joined to it
    // passes the limit and it may not turn up.
    ReplaceAsset("res/DataTable/rdmnameSetting.json", R"([
        {"id": "10001", "mingci": "猫", "firstName": "沈", "xingrongci": "会飞的"},
        {"id": "10002", "mingci": "鱼", "lastName": "听舟", "dandongci": "追"},
        {"id": "10003", "mingci": "很长很长的名词", "lastName": ""}])");
    StartToTitle();
    Tap("trans_startGame");
    std::set<std::string> names;
    for (int press = 0; press < 100; ++press) {
        Tap("btn_randomName");
        names.insert(TextOf("Pname"));
    }
    EXPECT_THAT(names, testing::UnorderedElementsAre("猫追鱼", "鱼追猫", "会飞的猫", "会飞的鱼", "沈听舟", "沈"));
}

TEST_F(FirstDaysTest, ARandomPenNameIsGivenUpWhenTheTableHasNone) {
    ReplaceAsset("res/DataTable/rdmnameSetting.json", R"([{"id": "10001", "mingci": "猫"}])");
    StartToTitle();
    Run("tap trans_startGame\ntap Penname/InputField\ntype 阿猫\ntap btn_randomName");
    EXPECT_EQ(TextOf("Pname"), "阿猫");
}

TEST_F(FirstDaysTest, TheSpeedChosenByDayReturnsAfterTheNight) {
    StartNewGame();
    PlayToHour(9);
    CheckScreen("room-by-day");
    // An hour lasts 120 frames divided by the speed. The first pair is spelled out because the
    // type of the list is deduced from it.
    for (const auto& [label, frames] : {std::pair("X2", 60), {"X4", 30}, {"X1", 120}, {"X2", 60}}) {
        Tap("btn_timeSpeed");
        EXPECT_EQ(TextOf("txt_timeSpeed"), label);
        EXPECT_EQ(FramesPerHour(), frames);
    }
    PlayToHour(1);
    CheckScreen("room-by-night");
    // The night has a pace of its own, 30 frames an hour, and refuses the button. The X2 chosen by
    // day must outlast it.
    Tap("btn_timeSpeed");
    EXPECT_TRUE(Sees("夜晚中，无法加速"));
    EXPECT_EQ(FramesPerHour(), 30);
    PlayToHour(8);
    EXPECT_EQ(TextOf("txt_timeSpeed"), "X2");
    EXPECT_EQ(FramesPerHour(), 60);
}

TEST_F(FirstDaysTest, TheHardRhythmSleepsThreeHoursLess) {
    StartNewGame();
    EXPECT_EQ(WatchTheNight(), "AzzzzzzzzzzA");
    Tap("btn_hardWork");
    EXPECT_EQ(WatchTheNight(), "AAAzzzzzzzAA");
}

TEST_F(FirstDaysTest, AnAuthorWhoDoesNothingIsRescuedOnceAndThenGoesBankrupt) {
    StartNewGame();
    const auto nextBill = [&] {
        RunUntil([] { return !Main::TimeFlow; });
        return fmt::format("{} {}: {}", TextOf("DayShow"), Main::S->time(), Main::Money());
    };
    EXPECT_EQ(nextBill(), "1年2月1日 0: 300");
    CheckScreen("first-bill");
    EXPECT_THAT(ReadNotices(), ElementsAre("上月账单已经出来了！\n扣除基本生活费：300元"));
    EXPECT_EQ(nextBill(), "1年3月1日 0: 0");
    ReadNotices();
    // Bills of 300 take 600 to 300 and then to 0. The third cannot be paid, and the help leaves
    // 1000. Bills in May, June and July bring that down to 100, so August ends the game. The
    // ceremonies of April and July lie between and have to be pressed away.
    EXPECT_EQ(nextBill(), "1年4月1日 0: 1000");
    EXPECT_THAT(ReadNotices(), testing::Contains(HasSubstr("1000元")));
    SitThroughTheAwardCeremony();
    SitThroughTheAwardCeremony();
    PlayToDay(7, 2);
    EXPECT_EQ(nextBill(), "1年8月1日 0: 0");
    EXPECT_EQ(TextOf("EventBack/Message"), "很遗憾，您破产了。");
    CheckScreen("bankrupt");

    // Set by hand so that giving up has something to clear; left true, it would carry over to the
    // next author.
    CreatBook::IsWriting = true;
    Tap("EventBack/Abondon");
    Frames(300);
    EXPECT_THAT(State(), HasSubstr(R"("year":1,"month":1,"day":1,"hour":20,"money":600,"timeFlow":false)"));
    EXPECT_FALSE(RoleDataModel::Instance().RoleInfo || CreatBook::IsWriting);
    EXPECT_FALSE(StartIsAboveContinue()) << "the automatic save is still there";
    CheckScreen("title-with-saves");
    Tap("trans_startGame");
    Submit("第二个人");
    ReadNotices();
    PlayToDay(1, 2);
}

TEST_F(FirstDaysTest, ContinuingLateInTheEveningIsNotAnHourPassing) {
    StartNewGame();
    PlayToHour(23);
    Role::SetEnegy(40);
    const int inspiration = Role::Light;
    ArchiveMgr::Instance->QuitAndSave();
    Frames(20);
    ASSERT_TRUE(ArchiveMgr::Instance->EnterArchive(0));
    Frames(5);
    // Hour, energy and inspiration must come back exactly, as an hour counted during loading would
    // show in them.
    EXPECT_EQ(std::tuple(Main::S->time(), Role::Enegy(), Role::Light), std::tuple(23, 40, inspiration));
    EXPECT_FALSE(IsShown("GetMoney"));
}

} // namespace
} // namespace ink
