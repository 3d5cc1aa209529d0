/*
 * Checks the shelf of finished books and the table of high scores, first as plain text conversions
 * and then in the running game. Finished books enter through SetFinsh, are kept in F_books and go
 * to a JSON file and back. Scores are stored in the preferences under ScoreL as one text, where
 * each entry is a name, an exclamation mark, the points and an at sign. Two viewers read that text
 * and list it.
 */
#include "day/author/Role.h"
#include "publishing/finished/FinshBook.h"
#include "publishing/finished/HighestScoer.h"
#include "tests/support/GameTest.h"
#include "writing/serial/TheUpdateingBookItem.h"

namespace ink {
namespace {

// The name holds a real backslash and a quote, not an escaped letter A, so both have to be escaped
// when saved. The money does not fit into 32 bits.
const FinshedBooks sample{"\\u0041\"书", "18K", 5000000000, "12", "3万", 4, 5, 6, "7.4", "古代", "武侠", 2, 1};

TEST(FinishedBooks, TheSavedFormKeepsOrderAndTexts) {
    const std::string json = R"([{"Name":"\\u0041\"书","Net":"18K","Money":5000000000,"Dingyue":"12","Zishu":"3万",)"
                             R"("Chuban":4,"Piaofang":5,"Award":6,"Scoer":"7.4","Type":"古代","Theme":"武侠",)"
                             R"("Qianyue":2,"Shangjia":1}])"
                             "\n";
    EXPECT_EQ(FinishedBooksToJson({sample}), json);
    EXPECT_EQ(ParseFinishedBooks(json), std::vector{sample});
    // A byte order mark in front of the text is skipped.
    EXPECT_EQ(ParseFinishedBooks("\xEF\xBB\xBF" + json), std::vector{sample});
    EXPECT_EQ(FinishedBooksToJson({}), "[]\n");
}

TEST(FinishedBooks, MembersAreReadByPositionAndDamageIsRefused) {
    // The names in this record are wrong on purpose: what is called Net comes first and is read as
    // the name. The thirteenth and last member is passed in as end, so that it can be left out.
    const auto record = [](const std::string& money, const std::string& end) {
        return R"([{"Net":"书","Name":"18K","c":)" + money +
               R"(,"d":"1","e":"2","f":3,"g":4,"h":5,"i":"6.0","j":"古代","k":"武侠","l":0)" + end + "}]";
    };
    // A number in quotes is accepted as a number, here 77.
    const FinshedBooks book = ParseFinishedBooks(record(R"("77")", R"(,"m":2)")).value().at(0);
    EXPECT_EQ(std::tie(book.Name, book.Money, book.Shangjia), std::tuple("书", 77, 2));

    // One bad value refuses the whole list instead of giving a partial one. Among the cases are a
    // record with twelve members, a null and a fraction for the money, and a last member that is
    // too large for an int.
    for (const std::string& damaged :
         {std::string(), std::string("{}"), std::string("[1]"), std::string("[{"), record("1", ""),
          record("null", R"(,"m":2)"), record("1.5", R"(,"m":2)"), record("1", R"(,"m":3000000000)")})
        EXPECT_EQ(ParseFinishedBooks(damaged), std::nullopt) << damaged;
}

TEST(HighScores, AnEntryIsMergedIntoTheTable) {
    // Eight entries of 900 points. Together with two more they fill the table, which holds ten.
    const std::string eight = "c!900@d!900@e!900@f!900@g!900@h!900@i!900@j!900@";
    struct Case {
        std::string table;
        HigestScoer entry;
        std::string merged;
    };
    // Names are compared whole, so Ann leaves Anna alone, and a lower score never replaces a
    // higher one. In a full table 499 is turned away by a lowest score of 500, while 500 pushes
    // out the later of the two lowest. Separators in a name are stored as their full-width forms,
    // which keeps the entry readable. Entries without a number or without the closing at sign are
    // dropped.
    for (const auto& [table, entry, merged] : std::vector<Case>{
             {"", {"a", 0}, "a!0@"},
             {"Anna!5@Ann!5@", {"Ann", 9}, "Anna!5@Ann!9@"},
             {"a!800@", {"a", 799}, "a!800@"},
             {"a!500@b!500@" + eight, {"z", 499}, "a!500@b!500@" + eight},
             {"a!500@b!500@" + eight, {"z", 500}, "a!500@" + eight + "z!500@"},
             {"a!1@b!500@" + eight, {"z", 2}, "b!500@" + eight + "z!2@"},
             {"a!800@b!1@" + eight, {"a", 900}, "a!900@b!1@" + eight},
             {"嗨！＠!1@", {"嗨!@", 2}, "嗨！＠!2@"},
             {"a!x@b@c!3@d!4", {"z", 5}, "c!3@z!5@"},
         })
        EXPECT_EQ(HighScoreTable::Merge(table, entry), merged) << table;
}

class FinishedBooksTest : public GameTest {
protected:
    static Preferences& Stored() { return *TheDevice().preferences; }
    static void OpenScores(const char* viewer) { FindInScene<HighestScoer>(viewer)->Creat(); }
};

TEST_F(FinishedBooksTest, TheViewerStartsAtTheNewestBookAndWraps) {
    StartNewGame();
    FinshBook& shelf = *FinshBook::S;
    shelf.Creat();
    EXPECT_TRUE(Sees("没有完成的作品"));
    Frames(120);

    TheUpdateingBookItem book{.Name = "试笔", .Typetext = "言情", .Themetext = "学校", .Net = "穿越网", .Now = ""};
    book.Chapter = 1;
    book.Sign1 = ContractState::Offered;
    shelf.SetFinsh(book);
    // The same variable is filled again for the second book, so the shelf must have taken its own
    // copy of the first.
    book = {.Name = "八个字的长长书名", .Typetext = "科幻", .Themetext = "赛博朋克", .Net = "终点网", .Now = ""};
    book.Chapter = 120;
    book.Users = 1234567.5;
    book.Getscoer = 1;
    book.GoalScoer = 9.25;
    book.Jiang = 3;
    book.Sign1 = book.Sign2 = ContractState::Signed;
    // Three of these show up on the card: the 25000 as 2.5万 copies, and the last two as the first
    // day's and the total takings in units of 万.
    book.Shourus = {1, 2, 25000, 4, 1234567890, 9876543210};
    shelf.SetFinsh(book);

    // Every text is followed by a space, which is why the expected cards end in one.
    const auto card = [this] {
        std::string texts;
        for (const char* label : {"Booklist/Name", "BooklistScore", "BooklistWords", "BooklistD", "BooklistRank",
                                  "BooklistPs", "BooklistPiaoS", "BooklistPiaoZS"})
            texts += TextOf(label) + ' ';
        return texts;
    };
    shelf.Creat();
    EXPECT_EQ(card(), "八个字的长长书名 9.3 共240万字 订阅:1234568 获奖3次 2.5万册 123456.8万元 987654.3万元 ");
    EXPECT_TRUE(IsShown("BooklistType/BooklistZ") && IsShown("BooklistS"));
    CheckScreen("finished-bestseller");
    Tap("btn_nextFinished");
    // With two books, going on from the newest one has to wrap round to the first. This one never
    // had Getscoer set, so it shows no score.
    EXPECT_EQ(card(), "试笔 无评分 共5000字 订阅:0 获奖0次 未出版 未上映 0元 ");
    EXPECT_FALSE(IsShown("BooklistType/BooklistZ") || IsShown("BooklistS"));
    CheckScreen("finished-flop");
    Tap("btn_lastFinished");
    EXPECT_EQ(TextOf("Booklist/Name"), book.Name);
    Tap("btn_closeFinished");
    EXPECT_FALSE(IsShown("Booklist"));
}

TEST_F(FinishedBooksTest, ALoadAppendsWhatWasSaved) {
    StartToTitle();
    FinshBook& shelf = *FinshBook::S;
    shelf.FinshPath = Scratch() / "FinshLits.json";
    shelf.F_books = {sample};
    // Nothing has been saved yet, so this load adds nothing. After the save, the second load
    // appends the stored book to the one still in memory, which makes two.
    shelf.LoadFinshList();
    shelf.SaveFinsh();
    shelf.LoadFinshList();
    EXPECT_THAT(shelf.F_books, testing::ElementsAre(sample, sample));
    TheDevice().files->Write(shelf.FinshPath, "[");
    // A damaged file is an error and not an empty shelf.
    EXPECT_THROW(shelf.LoadFinshList(), FileError);
}

TEST_F(FinishedBooksTest, SavesStopScoringWhenTheFiveYearsAreOver) {
    StartNewGame("猫");
    // At 24 the score is stored, with 120.9 fans cut to 120. At 25 it is not, although 999 would
    // beat it.
    for (const auto& [age, fans] : {std::pair{24, 120.9}, {25, 999}}) {
        Role::S->Age = age;
        Role::Fans = fans;
        FinshBook::SaveRunningScore();
    }
    EXPECT_EQ(Stored().GetText("ScoreL"), "猫!120@");
}

TEST_F(FinishedBooksTest, HighScoresAreListedBestFirst) {
    StartToTitle();
    OpenScores("HighScores");
    // With nothing stored there is only a hint. Once the entry exists, even without a score in it,
    // the window opens and says so.
    EXPECT_TRUE(Sees("没有最高分"));
    Frames(120);

    const auto sheetHeight = [] { return FindInScene("Highlist")->Size().y; };
    Stored().SetText("ScoreL", "");
    OpenScores("HighScores");
    EXPECT_TRUE(IsShown("NoScores"));
    CheckScreen("high-scores-empty");
    const float emptyHeight = sheetHeight();
    Tap("btn_closeScores");

    Stored().SetText("ScoreL", "甲!7@乙!25000@丙!7@");
    OpenScores("HighScores");
    // 甲 and 丙 have the same points and keep the order in which they are stored. This viewer
    // shortens 25000 to 2.5万, while the panel opened below writes it in full.
    EXPECT_EQ(TextOf("Highlist/Text"), "乙:2.5万分\n甲:7分\n丙:7分\n");
    CheckScreen("high-scores-three");
    const float threeHeight = sheetHeight();
    Tap("btn_closeScores");
    OpenScores("HighScoresPanel");
    EXPECT_EQ(TextOf("Highlist/Text"), "乙:25000分\n甲:7分\n丙:7分\n");
    Tap("btn_closeScores");

    // The multiplication comes before the shift, so each score is a quarter of the one before,
    // from 2,000,000,000 down to 7629. That shows long names next to points of very different
    // lengths.
    for (int i = 0; i < 10; ++i)
        FinshBook::SaveScoer({"很长的笔名呀" + std::to_string(i), 2000000000 >> 2 * i});
    OpenScores("HighScores");
    CheckScreen("high-scores");
    // A short table gets a window that fits it.
    EXPECT_LT(emptyHeight, threeHeight);
    EXPECT_LT(threeHeight, sheetHeight());
}

} // namespace
} // namespace ink
