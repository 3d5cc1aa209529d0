/*
 * Checks which readers' comments scroll by while a book is being written, and what becomes of the
 * red envelopes that some of them carry. The first tests sort rows into pools and fill in
 * placeholders without a game. The others run one and follow FansComment's queue of shown
 * comments, with the dice set in advance where the draw has to be known. The queue and the pools
 * hold pointers into the comment table, so comparing pointers tells which row was taken.
 */
#include "publishing/comments/FansComment.h"

#include "app/Application.h"
#include "day/author/RoleManager.h"
#include "day/clock/Main.h"
#include "framework/panels/PanelMgr.h"
#include "framework/tables/Rows.h"
#include "platform/base/Numbers.h"
#include "platform/sdl/Offscreen.h"
#include "progress/guide/Guide.h"
#include "save/items/ItemManager.h"
#include "tests/support/GameTest.h"
#include "writing/serial/TheUpdatingBook.h"

namespace ink {
namespace {

using testing::ElementsAre;

CommentSetting Row(const char* text, const char* pool, const char* theme = "") { return {"1", text, pool, theme, "0"}; }

TEST(CommentPools, TheThemePoolTakesOnlyRowsOfTheBooksTheme) {
    const std::vector table{Row("开篇", "inBegin", "武侠"), Row("侠", "commonMiddle", "武侠"),
                            Row("路过", "commonMiddle")};
    // Only the row from commonMiddle with the book's theme goes into the theme pool. The opening
    // row has the same theme and still stays with the openings. Without a theme, both commonMiddle
    // rows land in the middle pool.
    const CommentPools martial(table, "武侠");
    EXPECT_THAT(martial.commentInBegin, ElementsAre(&table[0]));
    EXPECT_THAT(martial.curThemeComment, ElementsAre(&table[1]));
    EXPECT_THAT(martial.middle, ElementsAre(&table[2]));
    EXPECT_THAT(CommentPools(table, "").middle, ElementsAre(&table[1], &table[2]));
}

TEST(CommentPools, PlaceholdersAreFilledOnce) {
    TheUpdateingBookItem book;
    // The book's name and the author's name look like placeholders themselves. They must come out
    // as they are, because text that was filled in is not searched again. A bracket that is not
    // known, like the last one, stays too.
    book.Name = "[题材]";
    book.Themetext = "武侠";
    book.Chapter = 12;
    EXPECT_EQ(ShowCommentContentTxt("[作者名字]的《[小说名字]》[题材][章节数][章节数][别的]", book, "[章节数]"),
              "[章节数]的《[题材]》武侠1212[别的]");
}

class FansCommentTest : public GameTest {
protected:
    void StartQuietGame() {
        StartNewGame();
        Guide::S->Guides.fill(1);
        Main::S->SetTime(9);
        Main::S->ChangeTimeFlow(1000);
    }
    void NextComment() {
        // A copy, because Shown returns a reference to the live queue, which changes while the
        // game runs.
        const CommentList before = Shown();
        RunUntil([&] { return Shown() != before; }, 125);
    }
    static const CommentList& Shown() { return FansComment::s->rollCommentQue; }
    static std::int64_t Held() { return RoleManager::Instance().GetTotalToReceiveRedBagCount(); }

    static constexpr int smallRedBag = 10003;
};

TEST_F(FansCommentTest, TheBooksStateChoosesThePool) {
    StartEmpty();
    CommentPools pools;
    // Four theme rows are one too few for the theme pool to be used, as the draws with 86 show:
    // they give the middle pool now and the theme pool after the resize to five.
    pools.curThemeComment.resize(4);
    const auto draw = [&](int chapter, int end, double score, std::deque<int> dice) {
        TheUpdateingBookItem book;
        book.Chapter = chapter;
        book.End = end;
        book.GoalScoer = score;
        Dice().ints = std::move(dice);
        return pools.DrawFor(book);
    };
    // The first three draws get no dice because the chapters alone decide. Chapter 2 is an opening
    // even with the end at 3. Near the end, the distance chooses between the two pools and the
    // score does not: one chapter before it gives the bad one at a score of 9, two chapters give
    // the good one at a score of 1.
    EXPECT_THAT(draw(2, 3, 9, {}), ElementsAre(&pools.commentInBegin));
    EXPECT_THAT(draw(9, 10, 9, {}), ElementsAre(&pools.commentInEndBad));
    EXPECT_THAT(draw(9, 11, 1, {}), ElementsAre(&pools.commentInEndGood));
    // From a score of 6 on, the good pool reaches up to a roll of 50 and 51 is already bad. Below
    // 6, a roll of 70 is bad as well.
    EXPECT_THAT(draw(3, -1, 6, {50}), ElementsAre(&pools.commentGoodMoreThan6));
    EXPECT_THAT(draw(3, -1, 6, {51}), ElementsAre(&pools.commentBadMoreThan6));
    EXPECT_THAT(draw(3, -1, 5.9, {20}), ElementsAre(&pools.commentGoodLessThan6));
    EXPECT_THAT(draw(3, -1, 5.9, {70}), ElementsAre(&pools.commentBadLessThan6));
    EXPECT_THAT(draw(3, -1, 6, {86}), ElementsAre(&pools.middle));
    pools.curThemeComment.resize(5);
    EXPECT_THAT(draw(3, -1, 6, {85}), ElementsAre(&pools.middle));
    // The theme pool is returned twice, so two comments are drawn from it.
    EXPECT_THAT(draw(3, -1, 6, {86}), ElementsAre(&pools.curThemeComment, &pools.curThemeComment));
}

TEST_F(FansCommentTest, ACommentThatIsShownIsNotDrawnAgain) {
    StartEmpty();
    const std::vector rows{Row("甲", ""), Row("甲", ""), Row("乙", "")};
    const CommentList pool{&rows[0], &rows[1], &rows[2]};
    // The first number leads to a row that is already shown, and the second one to 乙.
    Dice().ints = {0, 2};
    EXPECT_EQ(DrawComment(pool, {&rows[0]}), &rows[2]);
    // Rows count as shown by their text. The second row is not in the list, but it says the same
    // as the first, so nothing is left to draw and the result is null.
    EXPECT_EQ(DrawComment(pool, {&rows[0], &rows[2]}), nullptr);
    EXPECT_EQ(DrawComment({}, {}), nullptr);
}

TEST_F(FansCommentTest, AnEnvelopeIsCaughtWhenItsCommentLeavesAndOpensIntoMoney) {
    StartQuietGame();
    FansComment::s->nextCommentHaveRedBag = true;
    // Five comments bring the envelope up to the first bar, and the sixth pushes it out.
    for (int i = 0; i < 5; ++i)
        NextComment();
    EXPECT_TRUE(IsShown("Bar0/RedBag"));
    EXPECT_FALSE(IsShown("btn_receiveAllRedBag"));
    NextComment();
    // The envelope is not counted at the moment when its comment leaves, but some frames later.
    EXPECT_EQ(Held(), 0);
    Frames(31);
    EXPECT_EQ(TextOf("txt_redBagNum"), "1");

    // Together with the one just caught this makes 20. With that many held, the next comment comes
    // without an envelope although one was asked for.
    ItemManager::Instance().GetItem(smallRedBag, 19);
    FansComment::s->ShowTotalRedBag();
    FansComment::s->nextCommentHaveRedBag = true;
    NextComment();
    EXPECT_EQ(Shown().back()->isRedBag, "0");
    CheckScreen("comments");

    const std::int64_t money = Main::Money();
    Tap("btn_receiveAllRedBag");
    EXPECT_EQ(Held(), 0);
    // The exact sum is left open; at least 1 for each of the 20 envelopes is certain.
    EXPECT_GE(Main::Money(), money + 20);
    EXPECT_FALSE(IsShown("btn_receiveAllRedBag"));
    CheckScreen("envelopes-opened");
    Tap("btn_close");
    NextComment();
    // Nobody asked for this envelope again. The request from before was kept while the envelopes
    // were full and is met now that they have been opened.
    EXPECT_EQ(Shown().back()->isRedBag, "1");
    CheckScreen("comment-with-envelope");
}

TEST_F(FansCommentTest, AToastOverTheCommentsShowsNothingOfThemThroughItsBacking) {
    StartQuietGame();
    TheUpdatingBook::S->UpdatingBook.emplace().Chapter = 3;
    for (int i = 0; i < 5; ++i)
        NextComment();
    const Handle<Node> comments = FindInScene("Comments");
    // The parts of the screen inside the toast's backing, less its round corners, with the comments and without.
    const auto insideTheBacking = [&](bool withComments) {
        comments->SetActive(withComments);
        Offscreen screen(App().GetFont(), 540, 960);
        screen.Draw(App().GetRuntime());
        // Switched on again before returning, so the game goes on with its comments whichever
        // variant was drawn.
        comments->SetActive(true);
        const Rect backing = FindInScene("FloatWindowPanel/trans_content")->CanvasRect();
        constexpr float corner = 18;
        std::vector<Color> pixels;
        for (int y = TruncateToInt(backing.y + 3); y < TruncateToInt(backing.Bottom() - 3); ++y)
            for (int x = TruncateToInt(backing.x + corner); x < TruncateToInt(backing.Right() - corner); ++x)
                pixels.push_back(screen.Pixel(x, y));
        return pixels;
    };
    // The toasts of the main screen, the shorter and the longer ones, over the column of comments.
    for (const char* toast : {"夜晚中，无法加速", "作息时间：07:00-24:00", "您还未创建书稿"}) {
        SCOPED_TRACE(toast);
        PanelMgr::Instance->OpenFloatWindow(toast);
        // The screen as the toast shows it whole, in the frames that it settles in before its fade begins.
        CheckScreen("toast-over-comments");
        const Rect backing = FindInScene("FloatWindowPanel/trans_content")->CanvasRect();
        // Without an overlap the comparison below would hold for any backing, so the toast has to
        // cover at least one visible bar.
        EXPECT_TRUE(std::ranges::any_of(comments->Children(), [&](const Node* bar) {
            return bar->IsActive() && !bar->CanvasRect().Intersection(backing).IsEmpty();
        })) << "the toast lies over the comments";
        EXPECT_TRUE(insideTheBacking(true) == insideTheBacking(false));
        // The next toast is opened only after this one has gone.
        RunUntil([&] { return !IsShown("FloatWindowPanel"); });
    }
}

TEST_F(FansCommentTest, CommentsFollowTheBookInProgress) {
    StartQuietGame();
    for (const char* theme : {"武侠", "太空"}) {
        TheUpdateingBookItem& book = TheUpdatingBook::S->UpdatingBook.emplace();
        book.Themetext = theme;
        book.Chapter = 3;
        // 100 is above the 85 at which the theme pool begins, and that pool is drawn from twice.
        // One change of the queue therefore fills both of its last places, 3 and 4, with the
        // book's theme.
        Dice().ints = {100};
        NextComment();
        EXPECT_EQ(Shown()[3]->comThemeName, theme);
        EXPECT_EQ(Shown()[4]->comThemeName, theme);
    }
    TheUpdatingBook::S->UpdatingBook.reset();
    const CommentList last = Shown();
    // Without a book no new comment comes, so the queue must be the same after 300 frames.
    Frames(300);
    EXPECT_EQ(Shown(), last);
}

} // namespace
} // namespace ink
