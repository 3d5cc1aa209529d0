#include "publishing/comments/FansComment.h"

#include "day/author/RoleManager.h"
#include "day/clock/Main.h"
#include "framework/tables/Rows.h"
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
    const CommentPools martial(table, "武侠");
    EXPECT_THAT(martial.commentInBegin, ElementsAre(&table[0]));
    EXPECT_THAT(martial.curThemeComment, ElementsAre(&table[1]));
    EXPECT_THAT(martial.middle, ElementsAre(&table[2]));
    EXPECT_THAT(CommentPools(table, "").middle, ElementsAre(&table[1], &table[2]));
}

TEST(CommentPools, PlaceholdersAreFilledOnce) {
    TheUpdateingBookItem book;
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
    pools.curThemeComment.resize(4);
    const auto draw = [&](int chapter, int end, double score, std::deque<int> dice) {
        TheUpdateingBookItem book;
        book.Chapter = chapter;
        book.End = end;
        book.GoalScoer = score;
        Dice().ints = std::move(dice);
        return pools.DrawFor(book);
    };
    EXPECT_THAT(draw(2, 3, 9, {}), ElementsAre(&pools.commentInBegin));
    EXPECT_THAT(draw(9, 10, 9, {}), ElementsAre(&pools.commentInEndBad));
    EXPECT_THAT(draw(9, 11, 1, {}), ElementsAre(&pools.commentInEndGood));
    EXPECT_THAT(draw(3, -1, 6, {50}), ElementsAre(&pools.commentGoodMoreThan6));
    EXPECT_THAT(draw(3, -1, 6, {51}), ElementsAre(&pools.commentBadMoreThan6));
    EXPECT_THAT(draw(3, -1, 5.9, {20}), ElementsAre(&pools.commentGoodLessThan6));
    EXPECT_THAT(draw(3, -1, 5.9, {70}), ElementsAre(&pools.commentBadLessThan6));
    EXPECT_THAT(draw(3, -1, 6, {86}), ElementsAre(&pools.middle));
    pools.curThemeComment.resize(5);
    EXPECT_THAT(draw(3, -1, 6, {85}), ElementsAre(&pools.middle));
    EXPECT_THAT(draw(3, -1, 6, {86}), ElementsAre(&pools.curThemeComment, &pools.curThemeComment));
}

TEST_F(FansCommentTest, ACommentThatIsShownIsNotDrawnAgain) {
    StartEmpty();
    const std::vector rows{Row("甲", ""), Row("甲", ""), Row("乙", "")};
    const CommentList pool{&rows[0], &rows[1], &rows[2]};
    Dice().ints = {0, 2};
    EXPECT_EQ(DrawComment(pool, {&rows[0]}), &rows[2]);
    EXPECT_EQ(DrawComment(pool, {&rows[0], &rows[2]}), nullptr);
    EXPECT_EQ(DrawComment({}, {}), nullptr);
}

TEST_F(FansCommentTest, AnEnvelopeIsCaughtWhenItsCommentLeavesAndOpensIntoMoney) {
    StartQuietGame();
    FansComment::s->nextCommentHaveRedBag = true;
    for (int i = 0; i < 5; ++i)
        NextComment();
    EXPECT_TRUE(IsShown("Bar0/RedBag"));
    EXPECT_FALSE(IsShown("btn_receiveAllRedBag"));
    NextComment();
    EXPECT_EQ(Held(), 0);
    Frames(31);
    EXPECT_EQ(TextOf("txt_redBagNum"), "1");

    ItemManager::Instance().GetItem(smallRedBag, 19);
    FansComment::s->ShowTotalRedBag();
    FansComment::s->nextCommentHaveRedBag = true;
    NextComment();
    EXPECT_EQ(Shown().back()->isRedBag, "0");
    CheckScreen("comments");

    const std::int64_t money = Main::Money();
    Tap("btn_receiveAllRedBag");
    EXPECT_EQ(Held(), 0);
    EXPECT_GE(Main::Money(), money + 20);
    EXPECT_FALSE(IsShown("btn_receiveAllRedBag"));
    CheckScreen("envelopes-opened");
    Tap("btn_close");
    NextComment();
    EXPECT_EQ(Shown().back()->isRedBag, "1");
    CheckScreen("comment-with-envelope");
}

TEST_F(FansCommentTest, CommentsFollowTheBookInProgress) {
    StartQuietGame();
    for (const char* theme : {"武侠", "太空"}) {
        TheUpdateingBookItem& book = TheUpdatingBook::S->UpdatingBook.emplace();
        book.Themetext = theme;
        book.Chapter = 3;
        Dice().ints = {100};
        NextComment();
        EXPECT_EQ(Shown()[3]->comThemeName, theme);
        EXPECT_EQ(Shown()[4]->comThemeName, theme);
    }
    TheUpdatingBook::S->UpdatingBook.reset();
    const CommentList last = Shown();
    Frames(300);
    EXPECT_EQ(Shown(), last);
}

} // namespace
} // namespace ink
