/*
 * Plays the works panel, the chapter reader, the offline income and the slot upload as a player
 * meets them, by taps and by what the screen then shows. Finished books are put into the game's
 * stores directly, while the serial is set with ContinueWith and changed through Serial(). Time
 * has two sources: frames that are played, and jumps of the device clock. The upload tests talk to
 * a local TestServer over real connections, so they wait in real time for log lines, and the
 * server's address is set before the career starts.
 */
#include <sys/stat.h>
#include <thread>

#include "RoleInfo.pb.h"
#include "app/BuiltInServer.h"
#include "day/author/RoleManager.h"
#include "day/house/HouseManage.h"
#include "framework/common/CGameTime.h"
#include "framework/common/PathConstant.h"
#include "framework/ui/UIUtil.h"
#include "platform/device/AudioSource.h"
#include "platform/device/LargestFiles.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "publishing/finished/FinshBook.h"
#include "publishing/works/SaveUpload.h"
#include "save/files/SlotFiles.h"
#include "save/record/RoleDataModel.h"
#include "save/slots/ArchiveMgr.h"
#include "tests/support/CareerTest.h"
#include "tests/support/TestServer.h"

namespace ink {
namespace {

using testing::AnyOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;

class WorksTest : public CareerTest {
protected:
    // A finished book lives in two places, the role's saved record with its time of finishing and
    // the list held by FinshBook, and both are filled here. FinshBook::S is used without a check,
    // so StartCareer has to run first, as it does in the tests that call this.
    static void RecordAsFinished(const TheUpdateingBookItem& book) {
        RoleManager::Instance().SaveFinishBook(book, CGameTime::Instance().GetTimeStamp());
        FinshBook::S->SetFinsh(book);
    }

    /// Earns (600 x 0.05 + 50) x 24 / 720 = 2.67 a minute once it is finished.
    static TheUpdateingBookItem SmallBook(const std::string& title) {
        TheUpdateingBookItem book = SampleBook(title);
        book.Users = 600;
        return book;
    }

    // Each kind of income has its own amount, so a card that shows the wrong entry is caught:
    // entry 1 is the finished book's subscriptions, 2 the copies sold, 3 the rights, 4 the box
    // office and 5 the total, 81,827,048,048, which the profile writes as 818.27亿.
    static TheUpdateingBookItem Bestseller() {
        TheUpdateingBookItem book = SampleBook();
        book.Sign1 = book.Sign2 = book.Sign3 = book.Sign4 = ContractState::Signed;
        book.Sign5 = ContractState::Released;
        book.Shourus = {0, 12'345'678'901, 23'456'789'012, 345'678'901, 456'789'012, 81'827'048'048};
        book.Jiang = 12;
        return book;
    }

    // Moves the device clock at one stroke and plays no frames, so the screen shows the new time
    // after the next frames. The factor is a 64-bit number, which keeps the milliseconds from
    // overflowing an int.
    static void MinutesPass(int minutes) { TheDevice().clock.MoveForward(minutes * 60'000LL); }

    void OpenWorks(std::string_view tab) {
        TapAndWait("btn_openWikiPanel");
        TapAndWait(tab);
    }

    void CloseWorks() { Tap("WiKiPanel/trans_content/btn_close"); }

    /// Every text that is shown in one child of a list.
    std::vector<std::string> TextsOf(std::string_view list, int child) {
        std::vector<std::string> texts;
        // The collector is a std::function because it calls itself. It adds a node's own text
        // before those of its children, so the order is that of the scene tree, which the
        // ElementsAre checks rely on.
        const std::function<void(const Node&)> collect = [&](const Node& node) {
            if (const Handle<Label> label = node.Get<Label>(); label && node.IsActiveInScene())
                texts.push_back(label->Text());
            // Children are visited below a hidden node too, as each label is asked for itself
            // whether it is active in the scene.
            for (const Node* below : node.Children())
                collect(*below);
        };
        collect(Player().Find(list)->Child(child));
        return texts;
    }

    // Returns what was really paid, as the difference in money, so a refused or repeated
    // collection gives 0 and needs no case of its own.
    std::int64_t Collect() {
        const std::int64_t before = Main::Money();
        TapAndWait("btn_offlineIncome");
        Tap("btn_getAward");
        Frames(3);
        return Main::Money() - before;
    }

    /// The network takes real time.
    void WaitFor(const std::function<bool()>& condition) {
        // Each check sleeps a millisecond, so that the frames do not run far ahead of the server
        // that answers in real time.
        RunUntil([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return condition();
        });
    }
};

TEST_F(WorksTest, TheProfileHoldsTheClockTheSoundSwitchesAndATip) {
    StartCareer();
    RecordAsFinished(Bestseller());
    // Amounts are cut and not rounded: 1,234,567 is 123.4567万 and must read 123.4万, where rounding
    // would give 123.5万.
    Role::Fans = 1'234'567;
    // Four falling values that land in four different grades, from 好 down to 差, so the sentence on
    // the author shows each grade once.
    Role::Skill() = {170, 131, 61, 30};
    OpenWorks("btn_intro");
    EXPECT_FALSE(Main::TimeFlow);
    EXPECT_EQ(TextOf("txt_money") + TextOf("txt_fans"), "资产：10万粉丝：123.4万");
    EXPECT_EQ(TextOf("txt_intro"),
              "   “一二三四五六七”是一个文坛新人的网络作家。今年20岁了。环境描写好,角色塑造较好,故事讲述一般,文笔差,"
              "是网络上对TA的普遍评价。“一二三四五六七”在TA的写作生涯中创作了1本作品，收获了123.4万个忠实的读者。"
              "TA的代表作是《山河旧梦八千里路》,为TA带来了818.27亿元的收入。");

    Tap("btn_closeBgm");
    CheckScreen("works-profile");
    EXPECT_EQ(FindInScene<AudioSource>("Main Camera")->Volume(), 0);
    Tap("btn_closeBgc");
    Tap("btn_openBgm");
    // The default of -1 is neither on nor off, so a switch that was never stored fails the check.
    // Music was closed and opened again and is stored as 1, the other sound stays at 0.
    EXPECT_EQ(TheDevice().preferences->GetFloat("MainCm", -1), 1);
    EXPECT_EQ(TheDevice().preferences->GetFloat("RoleAd", -1), 0);

    TapAndWait("btn_tip");
    EXPECT_TRUE(Sees("如何提升评分？"));
    CheckScreen("works-tip");
    // The tip lies over the panel, and after both taps the clock must run again, which it does not
    // do while the panel is open.
    Player().TapAt({5, 5});
    Player().TapAt({5, 5});
    EXPECT_TRUE(Main::TimeFlow);
    OpenWorks("btn_intro");
    // A button names what it will do, not the present state: the sound that is off offers to open,
    // the music that is on offers to close.
    EXPECT_TRUE(IsShown("btn_openBgc") && IsShown("btn_closeBgm"));
}

TEST_F(WorksTest, TheAuthorClimbsTheWealthList) {
    // The list is flat, with each name followed by its amount. The last name has no amount and
    // must be dropped, which leaves four rows.
    ReplaceAsset("texts/Rank.json", R"({"RoleRank": ["甲", "9000", "乙", "800", "丙", "700", "丁", "50", "落单"],
                                        "BookRank": ["上", "9", "下", "8"]})");
    StartCareer("猫");
    const auto rankWith = [this](std::int64_t money) {
        Main::SetMoney(money);
        // The tab is tapped again although it is open, because that fills the list anew with the
        // money just set.
        Tap("btn_range");
        return TextOf("txt_rankLabel") + ' ' + std::to_string(Player().Find("trans_rankGrid")->ChildCount());
    };
    const auto colorOfRow = [this](int row) {
        return Player().Find("trans_rankGrid")->Child(row).Find<Label>("txt_name")->GetColor();
    };
    OpenWorks("btn_range");
    // Equal money does not displace anyone: with 50 against the last entry's 50 the author stays
    // off the list and the four rows remain. With 100 the author passes that entry, takes place 4
    // and adds a fifth row.
    EXPECT_EQ(rankWith(50), "未上榜 4");
    EXPECT_EQ(rankWith(100), "作家榜 NO.4 5");
    EXPECT_THAT(TextsOf("trans_rankGrid", 3), ElementsAre("4", "猫", "100"));
    EXPECT_EQ(colorOfRow(3), UIUtil::color_BB4A4A);
    EXPECT_EQ(rankWith(9001), "作家榜 NO.1 5");
    // Row 3 was the author's a moment ago and now belongs to 丙, so its highlight has to be taken
    // back as well as its texts.
    EXPECT_THAT(TextsOf("trans_rankGrid", 3), ElementsAre("4", "丙", "700"));
    EXPECT_EQ(colorOfRow(3), UIUtil::color_7D614C);

    Tap("btn_bookRank");
    // One line break between the titles and eighteen behind them make twenty lines, so a short
    // list still takes up the height of twenty.
    EXPECT_EQ(TextOf("Ranklist"), "1.《上》\n2.《下》" + std::string(18, '\n'));
}

TEST_F(WorksTest, TheShippedRankingsFit) {
    StartCareer();
    Main::SetMoney(1'234'567);
    OpenWorks("btn_range");
    // Here the game's own tables are used, so the pictures show whether the real names and amounts
    // fit their rows.
    CheckScreen("works-ranking");
    Tap("btn_bookRank");
    CheckScreen("book-ranking");
    Tap("btn_closeBookRank");
    CloseWorks();
    EXPECT_TRUE(Main::TimeFlow);
}

TEST_F(WorksTest, EveryBookHasItsCardNewestFirst) {
    StartCareer();
    OpenWorks("btn_book");
    EXPECT_TRUE(Sees("还没有作品"));
    CheckScreen("works-no-books");
    CloseWorks();

    RecordAsFinished(SmallBook("少作"));
    RecordAsFinished(Bestseller());
    TheUpdateingBookItem current = Bestseller();
    current.Name = "新书";
    current.Sign2 = ContractState::None;
    // The 0.1F is widened to double, which leaves a hair less than 0.9. The card must still say 9
    // days and not fall to 8.
    current.Xiaoshou[current.Screening] = 1.0 - 0.1F;
    ContinueWith(current);
    // Three minutes at 2.67 give the small book 8 to pay out, so there is income to show when the
    // room is pictured.
    MinutesPass(3);
    CheckScreen("room-badges");
    TapAndWait("btn_openBookContent");
    EXPECT_FALSE(Sees("还没有作品"));
    EXPECT_THAT(TextsOf("trans_bookGrid", 0),
                IsSupersetOf({"《新书》", "已签约", "武侠·古代", "连载中", "书榜：NO.14", "销售册数：23456789012",
                              "有收入", "<新书>电影正在上映：", "距离下映还有9天"}));
    // The subscriptions of the finished book include those of its serial time: 12,345,678,901 + 55
    // = 12,345,678,956.
    EXPECT_THAT(TextsOf("trans_bookGrid", 1),
                IsSupersetOf({"已上架", "章节·已完结", "IP授权金：345678901", "历史票房收入：456789012",
                              "连载累计订阅收益:55", "完本订阅累计收益：12345678956"}));
    CheckScreen("works-books");
    FindInScene<ScrollView>("BookScroll")->ScrollTo(1000);
    CheckScreen("works-books-end");

    // The pooled cards now get other books, and must keep nothing of the earlier ones.
    Serial().Xiaoshou[current.Screening] = current.none;
    // The serial stood at NO.14 before. A rank of 20.5 must read as not on the list, not as a
    // number.
    Serial().Rank = 20.5;
    // With the server down the tab must still list all three books.
    Server().isDown = true;
    Tap("btn_book");
    ASSERT_EQ(Player().Find("trans_bookGrid")->ChildCount(), 3);
    // A screening that has ended is told only by the serial's badge: the card has no words for it.
    EXPECT_THAT(TextsOf("trans_bookGrid", 0), IsSupersetOf({"未拍电影", "书榜：未入榜"}));
    EXPECT_THAT(TextsOf("trans_bookGrid", 0), Not(Contains(AnyOf(HasSubstr("下映："), HasSubstr("票房")))));
    CheckScreen("works-books-film-ended");
    // ElementsAre wants exactly these texts in this order, so a line left over from the card's
    // earlier book fails, which the superset checks above would let pass.
    EXPECT_THAT(TextsOf("trans_bookGrid", 2),
                ElementsAre("《少作》", "武侠·古代", "穿越网", "章节·已完结", "获奖次数：0次", "14",
                            "小说订阅累计收益：0", "连载累计订阅收益:--", "完本订阅累计收益：--", "未出版", "未拍电视",
                            "未拍电影"));
}

TEST_F(WorksTest, TheReaderGoesAsFarAsTheBookHasCome) {
    StartCareer();
    ContinueWith(SampleBook());
    // Packs the page and its two arrows into one string: "<第二章>" has neighbours on both sides,
    // "第一章>" is the first, and "<第三章" is the latest, where the reader opens.
    const auto page = [this] {
        return (IsShown("btn_left") ? "<" : "") + TextOf("txt_label") + (IsShown("btn_right") ? ">" : "");
    };
    TapAndWait("btn_read");
    EXPECT_FALSE(Main::TimeFlow);
    EXPECT_EQ(page(), "<第三章");
    Tap("btn_left");
    EXPECT_EQ(page(), "<第二章>");
    CheckScreen("reader");
    Tap("btn_left");
    EXPECT_EQ(page(), "第一章>");
    Tap("btn_right");
    EXPECT_EQ(page(), "<第二章>");
    Tap("btn_close");
    EXPECT_TRUE(Main::TimeFlow);

    Serial().Chapter = 300;
    TapAndWait("btn_read");
    EXPECT_FALSE(IsShown("btn_right"));
    // Walks from the latest chapter back to the first, and on each page that has a left arrow the
    // text must end above it. The first chapter has no arrow, which ends the loop.
    for (; IsShown("btn_left"); Tap("btn_left"))
        EXPECT_LT(Player().Find("trans_txtBg")->CanvasRect().Bottom(), Player().Find("btn_left")->CanvasRect().y)
            << page();
}

TEST_F(WorksTest, OfflineIncomeIsCappedPaidOnceAndNeverLost) {
    StartCareer();
    EXPECT_FALSE(IsShown("btn_offlineIncome"));
    for (const char* title : {"少作", "续集"}) {
        RecordAsFinished(SmallBook(title));
        // Asked for once after each book, yet a single badge may result, which the count below
        // checks by name among the nodes on the screen.
        RoleManager::Instance().InitOfflineAlert();
    }
    const std::vector<Driver::Seen> screen = Player().Look();
    EXPECT_EQ(std::ranges::count(screen, "btn_offlineIncome", [](const auto& seen) { return seen.node->Name(); }), 1);

    // The shown amount rounds each book's total, and the paid one its rate.
    Tap("btn_pause");
    // The game is paused, but offline income goes by the device clock and in whole minutes: after
    // 59 seconds nothing is due. With the two minutes and two seconds that follow it is 181
    // seconds, so three minutes count.
    Frames(59 * framesPerSecond);
    EXPECT_EQ(TextOf("btn_offlineIncome"), "0");
    MinutesPass(2);
    Frames(2 * framesPerSecond);
    // Three minutes at 2.67 are 8 for each book, 16 for both.
    EXPECT_EQ(TextOf("btn_offlineIncome"), "16");
    TapAndWait("btn_offlineIncome");
    EXPECT_EQ(TextOf("txt_totalEarnDes") + TextOf("txt_totalEarnMoney"), "2本完结小说共赚取了16");
    CheckScreen("offline-income");
    Tap("btn_close");
    // The payment rounds 2.67 to 3 first: 3 x 3 minutes x 2 books = 18, two more than the badge
    // promised.
    EXPECT_EQ(Collect(), 18);
    EXPECT_TRUE(Sees("领取成功！"));
    EXPECT_EQ(TextOf("btn_offlineIncome"), "0");
    EXPECT_EQ(Collect(), 0);

    // A day passes while the game is closed.
    ASSERT_TRUE(ArchiveMgr::Instance->SaveArchive(1));
    Launch();
    // The clock is moved before the slot is entered, so the loaded career finds the whole day
    // gone.
    MinutesPass(24 * 60);
    RunUntil([this] { return IsShown("trans_continueGame"); });
    ContinueFromTitle(1);
    // Without a cap, 1440 minutes at 2.67 would be 3840 a book and 7680 for both. The badge stops
    // at 2000.
    EXPECT_EQ(TextOf("btn_offlineIncome"), "2000");
    CheckScreen("offline-badge");
    Server().isDown = true;
    // Paying out needs the server's time. Without it nothing is paid and no success is reported,
    // but the amount stays due.
    EXPECT_EQ(Collect(), 0);
    EXPECT_TRUE(Sees("获取服务器时间出错！"));
    EXPECT_FALSE(Sees("领取成功！"));
    Server().isDown = false;
    // The badge outlasts the room that it was put in, and the night does not dim it.
    HouseManage::S->Shengji();
    HouseManage::S->CreatHouse();
    EXPECT_LT(FindInScene("Canvas/Night")->SiblingIndex(), FindInScene("Career")->SiblingIndex());
    EXPECT_TRUE(FindInScene("Career")->Find("btn_offlineIncome"));
    // The sum refused while the server was down is paid in full after the room has been rebuilt,
    // and then just once.
    EXPECT_EQ(Collect(), 2000);
    EXPECT_EQ(Collect(), 0);
}

TEST_F(WorksTest, TheOpenSlotIsUploadedFileByFile) {
    TestServer server;
    options.server = server.Url();
    // The pen name goes into the path on the server, so its slash must become an underscore, and
    // "../猫" arrives as ".._猫" within one folder.
    StartCareer("../猫");
    ContinueWith(SampleBook());
    const Path slot = PathConstant::SlotFolder(1);
    Files& files = *TheDevice().files;
    std::vector<std::vector<std::string>> expected;
    // The expectation is taken before the links and the oversized file are added, so none of them
    // is in it. Each file gives two parts, its contents and then its target folder.
    for (const Path& file : files.List(slot)) {
        expected.push_back({"files[]", file.filename(), "application/octet-stream", files.Read(file)});
        expected.push_back({"path", "", "", "/Archives/.._猫/archives_1"});
    }
    // Two parts a file, so at least seven files. This keeps the comparison below from passing on
    // an almost empty slot.
    ASSERT_GE(expected.size(), 14U);
    // What a link in the slot points to is not the slot's own, be it a whole folder or another career's file.
    DiskFiles().CreateFolders(Scratch() / "elsewhere");
    DiskFiles().Write(Scratch() / "elsewhere/secret", "not the slot's");
    std::filesystem::create_directory_symlink(Scratch() / "elsewhere", slot / "linkedFolder");
    std::filesystem::create_symlink(Scratch() / "elsewhere/secret", slot / "linkedFile");
    // Nor is a file larger than any that the game writes into a slot, which is not read.
    const Path huge = slot / (std::string(SlotFile::setAsideSummary) + ".2");
    DiskFiles().Write(huge, "");
    // One byte over the limit, the smallest size that must be left out. Resizing gives the file
    // its length without writing the contents.
    std::filesystem::resize_file(huge, largestSlotFile + 1);

    // The second press finds the first under way, and closing the panel does not end it.
    OpenWorks("btn_intro");
    // The clicks go straight to the buttons, with no frames played between them, so the second
    // press and the closing meet an upload that is still under way.
    Player().Find("btn_uploadArchive")->Get<Button>()->Click();
    Player().Find("btn_uploadArchive")->Get<Button>()->Click();
    Player().Find("WiKiPanel/trans_content/btn_close")->Get<Button>()->Click();
    WaitFor([this] { return Logged("所有文件上传成功！"); });

    std::vector<std::vector<std::string>> received;
    for (const TestServer::Request& request : server.Requests())
        if (request.path == "/mobile.php/file/uploadNoExt")
            for (std::size_t i = 0; i < request.form.size(); ++i) {
                const FormPart& part = request.form[i];
                received.push_back({part.name, part.fileName.value_or(""), request.contentTypes[i], part.value});
            }
    // The whole list is compared, in order, so a second upload, a skipped file or a part from
    // outside the slot each makes it fail.
    EXPECT_EQ(received, expected);
}

TEST_F(WorksTest, AFailedOrUnansweredUploadIsNoSuccessAndCanBeTriedAgain) {
    TestServer server;
    options.server = server.Url();
    StartCareer();
    // Puts the slot's files on disk and opens the slot, which gives openArchiveNum its number and
    // the upload something to send.
    SaveAndLoad();
    OpenWorks("btn_intro");

    // A pipe in the slot is never read, and sends nothing.
    const Path pipe = PathConstant::SlotFolder(ArchiveMgr::Instance->openArchiveNum()) / "pipe";
    // Opening a pipe to read blocks until someone writes, and nobody does here. The upload has to
    // look at the kind of file before it opens it, or the test would hang.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
    Tap("btn_uploadArchive");
    WaitFor([this] { return Logged("not a regular file"); });
    std::filesystem::remove(pipe);

    server.SetAnswer({.status = 500});
    Tap("btn_uploadArchive");
    WaitFor([this] { return Logged("uploadfileHTTP"); });

    // A server that takes the slot and never answers holds up no later press.
    server.SetAnswer({.hangs = true});
    // Shortened so that the wait for the silent server ends after half a second.
    SaveUpload::S->timeoutSeconds = 0.5F;
    Tap("btn_uploadArchive");
    WaitFor([this] { return Logged("Timeout"); });
    // Has to be checked before the last try, whose success writes this very line into the log.
    EXPECT_FALSE(Logged("所有文件上传成功！"));

    server.SetAnswer({});
    Tap("btn_uploadArchive");
    WaitFor([this] { return Logged("所有文件上传成功！"); });
    // One request for each try that reached the server: the refused one, the unanswered one and
    // the successful one. The try with the pipe sent nothing.
    EXPECT_EQ(std::ranges::count(server.Requests(), "/mobile.php/file/uploadNoExt", &TestServer::Request::path), 3);
}

} // namespace
} // namespace ink
