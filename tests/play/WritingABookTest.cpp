/*
 * Plays the life of a book from draft to finished works, with sleep, saving and a missing server
 * in between. The steps drive the game through its buttons and the shared serial helpers, then
 * compare the screen with the state behind it, such as TheBook() and the Uploading flag. Finishing
 * a book goes through the server, so those tests wait for an answer or for the question that
 * follows when there is none.
 */
#include "RoleInfo.pb.h"
#include "day/author/Role.h"
#include "save/record/RoleDataModel.h"
#include "save/slots/ArchiveMgr.h"
#include "tests/support/SerialGameTest.h"
#include "tests/support/TestServer.h"
#include "writing/effects/ThinkandCom.h"

namespace ink {
namespace {

using testing::Contains;
using testing::HasSubstr;

class WritingABook : public SerialGameTest {
protected:
    // The notices that come with the menu are read away first and a second is given to the menu,
    // so that the tap reaches the entry.
    void OpenFinishedWorks() {
        Tap("btn_gameMenu");
        ReadNotices();
        Frames(framesPerSecond);
        Tap("FinishedBookInfo");
    }

    // Counts the books in the saved record, which is not the list that the menu shows: a forced
    // finish appears there and leaves this count at 0.
    static int RecordedBooks() { return RoleDataModel::Instance().GetBookData().finishbookdatalist_size(); }
};

TEST_F(WritingABook, FromTheChoiceToTheFinishedWorks) {
    // Holds a quote, a backslash and a tag, which must come through storage, upload and labels as
    // plain characters.
    const std::string title = "\"山河\\<b>";
    StartNewGame();
    DraftBook();
    UploadBook(title);

    // The first upload leads straight on to the first strategy.
    ASSERT_TRUE(IsShown("Celue(Clone)"));
    EXPECT_THAT(ChooseStrategy("热血", "日常"), Contains("恭喜！发现了更新策略“肝帝”。"));
    const int inspiration = Role::Light;
    TapText("积极投入");
    CheckScreen("book-investment");
    TapText("开始写作");
    // Starting to write after the larger investment has to cost inspiration.
    EXPECT_LT(Role::Light, inspiration);

    // A chapter takes more than a day: the author lays down the pen at night and picks it up unasked.
    PlayToHour(23);
    const int wordsAtBedtime = TheBook().NowZiShu;
    EXPECT_GT(wordsAtBedtime, 0);
    EXPECT_EQ(TextOf("btn_update"), "更新");
    // At 7 the author is still asleep, so the words must not have grown since bedtime. By 10 the
    // writing has gone on, and the button offers rest in place of an update.
    PlayToHour(7);
    EXPECT_EQ(TheBook().NowZiShu, wordsAtBedtime);
    PlayToHour(10);
    EXPECT_GT(TheBook().NowZiShu, wordsAtBedtime);
    EXPECT_EQ(TextOf("btn_update"), "休息");
    CheckScreen("book-writing");

    WriteChapter();
    WriteChapter();
    // The first upload is chapter one and the two written here make three. FinishBook adds the
    // fourth, for 20000 words in all, 5000 a chapter on average.
    EXPECT_EQ(TextOf("Process"), "共3章");
    CheckScreen("book-between-chapters");

    FinishBook();
    // The finish is complete when the server has answered, and the notice and the record are
    // looked at after that.
    RunUntil([] { return !TheUpdatingBook::Uploading; });
    EXPECT_THAT(ReadNotices(), Contains(HasSubstr("《" + title + "》已经完结，共4章20000字。")));
    EXPECT_EQ(TextOf("txt_createNewAndEnd"), "创作");
    EXPECT_EQ(RecordedBooks(), 1);
    CheckScreen("book-finished");

    Tap("btn_openWikiPanel");
    Tap("Tabs/btn_book");
    EXPECT_TRUE(Sees("《" + title + "》"));
    Tap("btn_close");
    OpenFinishedWorks();
    EXPECT_THAT(TextOf("Booklist/Name"), HasSubstr(title));
}

TEST_F(WritingABook, TheStatusFollowsTheAuthorWithinTheHour) {
    const auto status = [this] {
        // Two frames let the label catch up with the change, well within the hour.
        Frames(2);
        return TextOf("txt_status");
    };
    StartNewGame();
    BeginDraft();
    ReadNotices();
    Frames(framesPerSecond);
    Tap("Dragt");
    EXPECT_EQ(status(), "工作");
    Tap("TheCreating/Rest");
    EXPECT_EQ(status(), "发呆");

    StartSerial();
    StartChapter();
    EXPECT_EQ(status(), "工作");
    Tap("btn_update");
    EXPECT_EQ(status(), "发呆");
    Tap("btn_update");
    EXPECT_EQ(status(), "工作");

    PlayToHour(22);
    EXPECT_EQ(status(), "睡觉");
    PlayToHour(8);
    EXPECT_NE(status(), "睡觉");
    EXPECT_THAT(ThinkandCom::S->Tstring, Contains("早上好！"));
}

TEST_F(WritingABook, ALoadedChapterGoesOnWhereItWasLeft) {
    StartNewGame();
    StartSerial();
    StartChapter();
    PlayHours(3);
    // Both the book's data and its shown progress are kept, because a load could restore the one
    // and start the other afresh.
    const std::string book = TheBook().ToJson();
    const std::string progress = TextOf("Process");
    ASSERT_TRUE(ArchiveMgr::Instance->SaveArchive(1));

    StartToTitle();
    ASSERT_TRUE(ArchiveMgr::Instance->EnterArchive(1));
    // Compared before any hour is played, as writing would change the book.
    EXPECT_EQ(TheBook().ToJson(), book);
    PlayOn([] { return TheUpdatingBook::UpWriting; });
    EXPECT_EQ(TextOf("Process"), progress);
    EXPECT_EQ(TextOf("txt_curCelve"), "肝帝");
    WriteChapter();
    EXPECT_EQ(TextOf("Process"), "共2章");
}

TEST_F(WritingABook, WithoutAServerItCanStillBeFinished) {
    options.server = TestServer::ClosedUrl();
    StartNewGame();
    StartSerial("断网之作");
    FinishBook();
    RunUntil([&] { return IsShown("CommonHintPanel"); });
    // A later sibling is drawn on top, so floating messages stay readable over the question.
    EXPECT_GT(FindInScene("FloatWindowPanel")->SiblingIndex(), FindInScene("CommonHintPanel")->SiblingIndex());
    CheckScreen("book-no-server");
    TapText("去联网");
    // Going to connect leaves the finish pending. The update button then tries again and brings
    // back the question, where the forced finish can be chosen.
    EXPECT_TRUE(TheUpdatingBook::Uploading);

    Tap("btn_update");
    RunUntil([&] { return IsShown("CommonHintPanel"); });
    TapText("强制完结");
    ReadNotices();
    EXPECT_FALSE(TheUpdatingBook::Uploading);
    // The forced finish never reached the server and is not recorded, yet the book must be listed
    // among the finished works.
    EXPECT_EQ(RecordedBooks(), 0);
    OpenFinishedWorks();
    EXPECT_THAT(TextOf("Booklist/Name"), HasSubstr("断网之作"));
}

} // namespace
} // namespace ink
