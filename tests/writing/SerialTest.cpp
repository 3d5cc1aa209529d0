/*
 * Follows a serial from its upload to its finish and checks how each chapter and each idle day
 * moves money, readers, fans, score, hotness and contracts, and what the card and windows show of
 * it. The fixture replaces the table of sites, starts a game with one serial and gives it round
 * figures, so that expected results can be worked out by hand. Chapters are finished by calling
 * the serial directly with queued draws, while the window cases tap through the screen. Signing a
 * contract or changing a count by hand calls for a redraw of the card before it is read.
 */
#include "RoleInfo.pb.h"
#include "day/activities/ActivityRules.h"
#include "day/activities/LaS.h"
#include "day/activities/LightandStudy.h"
#include "day/author/Role.h"
#include "day/clock/Main.h"
#include "day/house/HouseManage.h"
#include "framework/common/CommonUtil.h"
#include "framework/panels/PanelMgr.h"
#include "framework/tables/SettingIdConstant.h"
#include "platform/ui/Label.h"
#include "progress/guide/Guide.h"
#include "publishing/events/EventMake.h"
#include "publishing/letters/LetterManerge.h"
#include "publishing/serialhud/ShouruList.h"
#include "publishing/serialhud/UploadingShow.h"
#include "save/record/RoleDataModel.h"
#include "tests/support/SerialGameTest.h"
#include "writing/catalogue/Fitness.h"
#include "writing/serial/SerialRules.h"

namespace ink {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Item = TheUpdateingBookItem;
using enum ContractState;

// The four sites get the same figures, so no result depends on where the book is published. Braces
// are doubled because fmt takes a single one as the start of a field.
std::string TestSites() {
    std::string sites;
    for (const char* name : {"穿越网", "18K", "合连网", "终点网"})
        sites +=
            fmt::format(R"({}{{"Name":"{}","Users":"100","Num":["0","90","160","220","280","340"],"Des":"",)"
                        R"("Pay":"100","Words":"5000","Hot":"2","Light":"10","Quan":"1","Jianyi":"20","Param":"2"}})",
                        sites.empty() ? "" : ",", name);
    return R"({"Booknet":[)" + sites + "]}";
}

/// The fastest that an author can write, and the most chapters that one book can reach in the five years at that speed.
/// A book is written night and day, but for the hour that ends at midnight, which is no step. The fastest author types
/// at the highest speed that studies teach, which is the last study taught with its gain doubled by an ad, at the best
/// desk and under the strategy that writes faster, and still needs more than an hour for the shortest chapter.
struct FastestCareer {
    int speed = 0;
    int chapters = 0;
};

FastestCareer TheFastestCareer() {
    LaS studies;
    // The studies have to be registered before they can be looked up.
    studies.RegistrLas();
    const int baseCost = studies.GetStudyMoneyCost(SettingIdConstant::Study_Speed);
    // Climbs one study at a time while the next still costs less than the cap, so it ends at the
    // speed reached by the last one taught.
    int lastTaught = 0;
    while (StudyCostAt(baseCost, SpeedGrade(lastTaught + 1)) < studyCostCap)
        ++lastTaught;
    constexpr int adFactor = 2;
    // The last study's gain comes on top of the speed at which it was taught, and counts twice
    // because of the ad.
    const int topSpeed =
        lastTaught + (adFactor * FindAward(studies.findStudyById(SettingIdConstant::Study_Speed)->awardData,
                                           AwardType::Property, SettingIdConstant::Property_SpeedId)
                                     ->awardCount);
    const int bestDesk = CommonUtil::ToInt32(HouseManage::S->B.Pad.back().Buff);
    // Full energy and the faster strategy, so that neither desk nor strategy is lost to tiredness.
    const int words = SerialRules::WordsInAnHour(topSpeed, bestDesk, 100, true);
    int shortestChapter = WordsPerChapter("穿越网");
    for (const char* site : {"18K", "合连网", "终点网"})
        shortestChapter = std::min(shortestChapter, WordsPerChapter(site));
    // Division rounded up, since a chapter finishes on a whole hour: 5000 words at 2400 an hour
    // take (5000 + 2399) / 2400 = 3 hours.
    const int hoursPerChapter = (shortestChapter + words - 1) / words;
    constexpr int years = 5;
    constexpr int hoursOfWritingADay = 23;
    // The product is taken before the division, so that only the final result loses a fraction.
    return {topSpeed, years * Main::monthsPerYear * Main::daysPerMonth * hoursOfWritingADay / hoursPerChapter};
}

class Serial : public SerialGameTest {
protected:
    void SetUp() override {
        // Replaced before the game starts, so that the game works with these sites from the
        // beginning.
        ReplaceAsset("texts/Booknet.json", TestSites());
        StartNewGame("七个字的长笔名");
        Guide::S->Guides.fill(1);
        StartSerial("八个字的长长书名");
        // Kept as it was right after the upload: one case checks it, and SetRoundFigures goes back
        // to it.
        uploaded = TheBook();
        SetRoundFigures();
    }

    /// A book whose next chapter is judged by a need of 20 inspiration.
    void SetRoundFigures() {
        // Starts from the stored upload, so a second call in the same test also undoes what an
        // earlier chapter did to the book.
        Item& book = TheBook() = uploaded;
        book.Typetext = "古代";
        book.Themetext = "武侠";
        ASSERT_EQ(Fitness::S->Fit(book.Typetext, book.Themetext), 0.2);
        // Neither entry matches the book, so the trend adds no hotness.
        Fitness::S->Hots = {"言情", "校园"};
        book.Chapter = 9;
        book.Total = 1000;
        book.JichuScore = 4;
        book.FitScoer = 3;
        book.Scoer = book.GoalScoer = 8;
        book.Hot = 50;
        book.HotNow = 60;
        book.Users = TheUpdatingBook::S->UserGoal = 1000;
        // Exactly the need, so a chapter leaves the score as it is unless a case changes the
        // investment or the strategy.
        book.Light = 20;
        book.Getscoer = 1;
        // Offered but not signed: the contract brings no income, and the offer is not made again.
        book.Sign1 = book.Sign2 = Offered;
        TheUpdatingBook::S->Type = static_cast<int>(Strategy::Nothing);
        // Above the last reader record, so that no record notice disturbs a case.
        Role::S->HighestDingyue = 1'000'001;
        Role::Skill().fill(20);
        Role::Fans = 0;
        Role::Light = 100;
        Role::SetEnegy(50);
        Main::SetMoney(1000);
        UploadingShow::S->CreatUpload();
    }

    /// Runs the serial alone for an hour, so that the queued draws are all its own.
    static void WriteForAnHour() {
        Main::S->SetTime(10);
        TheUpdatingBook::UpWriting = false;
        // Run at 10 while not writing, so that the serial has already seen this hour. The step to
        // 11 then counts as exactly one hour of writing.
        TheUpdatingBook::S->OnFrame();
        TheUpdatingBook::S->CreatConfirm();
        Main::S->SetTime(11);
        TheUpdatingBook::S->OnFrame();
    }

    /// The draws are the reader ceiling, the pit and the strategy's roll. Fans drift by one in ten thousand.
    static void CompleteChapter(std::deque<float> draws = {1, 1, 0}) {
        // One word short of the 5000 of a chapter, so the hour completes it at whatever speed.
        TheBook().NowZiShu = 4999;
        // The lowest target above the skill, as in DraftRules: 20 gives 30. The first skill stands
        // for the four, which the cases fill alike.
        const int lowestValue = Role::Skill()[0] / 10 * 10 + 10;
        Dice().ints = {lowestValue, lowestValue, lowestValue, lowestValue, 1, 1};
        Dice().floats = std::move(draws);
        WriteForAnHour();
        // An unused draw means that the chapter took another path than the case assumes. The
        // whole-number draws may be left over and are cleared, so that they do not leak into later
        // rolls.
        EXPECT_THAT(Dice().floats, IsEmpty());
        Dice().ints.clear();
    }

    // Calls the change of day alone, so no words are written and the book stays idle.
    static void PassDays(int days) {
        for (; days > 0; --days)
            TheUpdatingBook::S->DayPlus();
    }

    Item uploaded;
};

TEST_F(Serial, AnUploadStartsBeforeItsFirstChapter) {
    EXPECT_EQ(uploaded.Chapter, 1);
    EXPECT_EQ(uploaded.NowZiShu, -1);
    EXPECT_EQ(uploaded.Users, 0);
    EXPECT_EQ(uploaded.Rank, 999);
    EXPECT_EQ(uploaded.Zishu, 5000);
    EXPECT_EQ(uploaded.LightScoer, 10);
    // The skills of the upload are not fixed, so both sides of the first limit that counts, 90,
    // are allowed for.
    EXPECT_EQ(uploaded.JichuScore, uploaded.Total >= 90 ? 3 : 2);
    EXPECT_EQ(uploaded.GoalScoer, uploaded.JichuScore + 4 - 5 * Fitness::S->Fit(uploaded.Typetext, uploaded.Themetext));
    EXPECT_THAT(uploaded.Xiaoshou, ElementsAre(-1, -1, -1));
}

TEST_F(Serial, AChapterMovesTheWholeEconomy) {
    Item& book = TheBook();
    book.Sign1 = book.Sign2 = Signed;
    book.Updateday = 3;
    // 25 against a need of 20 raises the score by 5 / 20, from 8 to 8.25.
    book.Light = 25;
    CompleteChapter();
    EXPECT_EQ(book.Chapter, 10);
    EXPECT_EQ(book.NowZiShu, -1);
    EXPECT_EQ(book.Updateday, 0);
    EXPECT_EQ(Main::Money(), 1150);
    // 100 from the update contract and 50 from the share; the last entry is their sum, the same
    // 150 that went into the money.
    EXPECT_THAT(book.Shourus, ElementsAre(100, 50, 0, 0, 0, 150));
    EXPECT_EQ(RoleDataModel::Instance().GetBookData().forechapterdingyueshouru(), 50);
    EXPECT_EQ(book.Users, 1080);
    EXPECT_DOUBLE_EQ(Role::Fans, 96 * 0.9999);
    EXPECT_EQ(book.HotNow, 52);
    EXPECT_EQ(book.Scoer, 8.25);
    EXPECT_EQ(book.Rank, 20);
    EXPECT_EQ(Role::S->NowMod.type, RoleType::Rest);
    // A strategy runs out when the chapter count reaches a multiple of five, here 10.
    EXPECT_EQ(TheUpdatingBook::S->Type, -1);
    EXPECT_EQ(TextOf("Process"), "共10章");
    EXPECT_EQ(TextOf("txt_chapterNum"), "第11章");
    EXPECT_EQ(TextOf("BookRank"), "第20位");
}

TEST_F(Serial, GrownSkillsLiftTheBaseScoreButNeverLowerIt) {
    TheBook().Total = 100;
    // Skills of 60 draw 70 four times, 280 together. That reaches the limits 90, 160, 220 and 280,
    // so the base score is 2 + 4 = 6.
    Role::Skill().fill(60);
    CompleteChapter();
    EXPECT_EQ(TheBook().JichuScore, 6);
    Role::Skill().fill(10);
    CompleteChapter();
    // Skills of 10 give only 80, which is less than the book already has, so the higher total
    // stays.
    EXPECT_EQ(TheBook().Total, 280);
}

TEST_F(Serial, APoorScoreCostsTheShareAndThenTheReaders) {
    Item& book = TheBook();
    book.Sign1 = book.Sign2 = Signed;
    book.GoalScoer = 6;
    CompleteChapter();
    // At 6 the contracts are still signed but the share is not paid, while readers go on growing.
    EXPECT_EQ(book.Shourus[Item::RevenueShare], 0);
    EXPECT_EQ(book.Users, 1060);
    EXPECT_THAT(TickerLines(), Contains("评分过低，没有分成"));

    book.GoalScoer = 5.95;
    Role::Fans = 100;
    // Below 6 the book loses readers, so the draw for the reader ceiling is not taken and only the
    // pit and the strategy's roll are queued.
    CompleteChapter({1, 0});
    // The factor is a float and is compared exactly; 0.9 as a double would give a slightly
    // different number.
    EXPECT_EQ(book.Users, 1060.0 * 0.9F);
    EXPECT_EQ(Role::Fans, 100.0 * 0.9F);
}

TEST_F(Serial, ReadersAtTheCeilingBringNoFans) {
    // The site's 100 stands for 100'000 readers, so the book is already at the ceiling. One reader
    // still joins, but no fans.
    TheBook().Users = 100'000;
    CompleteChapter();
    EXPECT_EQ(TheBook().Users, 100'001);
    EXPECT_EQ(Role::Fans, 0);
}

TEST_F(Serial, TheFiveOffersComeInTurnAndOnlyOnce) {
    Item& book = TheBook();
    book.Sign1 = book.Sign2 = None;
    // Each offer depends on what came before, so the contract is signed at the end to open the way
    // to the next. Letters are thrown away first and two chapters are written: exactly one letter
    // proves that the second chapter did not repeat the offer. For publication both are needed,
    // since chapter 15 is reached only with the second: 9 + 2 + 2 + 2.
    const auto expectOffer = [&](ContractState& contract, const std::string& sender) {
        EXPECT_EQ(contract, None);
        LetterManerge::S->DiscardLetters();
        CompleteChapter();
        CompleteChapter();
        EXPECT_EQ(contract, Offered);
        ASSERT_EQ(LetterManerge::S->Letter_num(), 1);
        EXPECT_EQ(LetterManerge::S->LetterList[0].Jia, sender);
        contract = Signed;
    };
    expectOffer(book.Sign1, "穿越网");
    expectOffer(book.Sign2, "穿越网");
    // Above the reader limits of publication, television and film alike, so that from here on
    // contracts, chapters and copies decide.
    book.Users = 40'000;
    expectOffer(book.Sign3, "春雨");
    book.Shourus[Item::CopiesSold] = 3000;
    expectOffer(book.Sign4, "网走");
    expectOffer(book.Sign5, "环宇");

    book.Chapter = 19;
    CompleteChapter();
    EXPECT_THAT(ReadNotices(), Contains("快去看看销量吧！"));
    EXPECT_TRUE(IsShown("SS(Clone)"));
}

TEST_F(Serial, EachStrategyHasItsEffect) {
    Item& book = TheBook();
    struct Case {
        Strategy strategy;
        std::function<double()> measure;
        double without, with;
    };
    const auto money = [] { return Main::Money(); };
    const auto score = [&] { return book.Scoer; };
    const std::vector<Case> rolled{
        {Strategy::RefundInspiration, [] { return Role::Light; }, 100, 120},
        {Strategy::MoreReaders, [&] { return book.Users; }, 1080, 1188},
        {Strategy::MoreHotness, [&] { return book.HotNow; }, 52, 82},
        {Strategy::Tips, money, 1000, 1100},
        {Strategy::Nothing, money, 1000, 1000},
        {Strategy::MoreSales, [&] { return book.San[0]; }, 500, 550},
        {Strategy::MoreBoxOffice, [&] { return book.San[2]; }, 900, 990},
    };
    // The reset comes first, because it overwrites the whole book and the strategy. The sales
    // period and the screening are then set as running, so that the strategies for sales and box
    // office have something to raise.
    const auto adopt = [&](Strategy strategy) {
        SetRoundFigures();
        book.San = {500, 0, 900};
        book.Xiaoshou = {0, 1, -1};
        TheUpdatingBook::S->Type = static_cast<int>(strategy);
    };
    for (const Case& c : rolled) {
        SCOPED_TRACE(static_cast<int>(c.strategy));
        adopt(c.strategy);
        // A roll of 0.49 misses and 0.5 succeeds, so the same chapter is written twice to catch
        // both sides of the limit. With the roll won, 1080 readers become 1080 * 1.1 = 1188 and
        // the invested 20 inspiration comes back.
        CompleteChapter({1, 1, 0.49F});
        EXPECT_NEAR(c.measure(), c.without, 0.001);
        adopt(c.strategy);
        CompleteChapter({1, 1, 0.5F});
        EXPECT_NEAR(c.measure(), c.with, 0.001);
    }

    adopt(Strategy::RestoreEnergy);
    CompleteChapter({1, 1, 1});
    EXPECT_THAT(Role::Enegy(), testing::AllOf(testing::Ge(80), testing::Le(99)));

    adopt(Strategy::MoreFans);
    CompleteChapter({1, 1, 1, 2});
    // The extra draw doubles a gain of 40 fans. The tolerance covers the drift of one in ten
    // thousand, at most about 0.018 here.
    EXPECT_NEAR(Role::Fans, 96 + 40 * 2, 0.02);

    adopt(Strategy::MoreSales);
    // Without a running sales period the strategy has nothing to raise, even though its roll is
    // won.
    book.Xiaoshou[Item::SalesPeriod] = -1;
    CompleteChapter({1, 1, 1});
    EXPECT_EQ(book.San[0], 500);

    // The need is 20, or 15 when it is lowered, and the cap is 9.
    for (const auto& [strategy, from, light, expected] : {std::tuple{Strategy::Nothing, 8.75, 30, 9.0},
                                                          {Strategy::NoScoreCap, 8.75, 30, 9.25},
                                                          {Strategy::NoScoreCap, 9.75, 30, 10.0},
                                                          {Strategy::DoubleScoreRise, 7.0, 30, 8.0},
                                                          {Strategy::DoubleScoreRise, 7.0, 15, 6.75},
                                                          {Strategy::LowerNeed, 7.0, 15, 7.0}}) {
        // 30 invested gives the largest rise, 0.5: 8.75 becomes 9.25, held at 9 unless the cap is
        // lifted, and 9.75 stops at 10 even then. Doubling turns a rise of 0.5 into 1, but leaves
        // a fall alone: 15 against 20 still costs 0.25. With the need lowered, the same 15 is
        // exactly enough and the score stays at 7.
        adopt(strategy);
        book.Scoer = from;
        book.Light = light;
        CompleteChapter();
        EXPECT_DOUBLE_EQ(score(), expected) << static_cast<int>(strategy);
    }

    adopt(Strategy::FillPits);
    book.Keng = 3;
    CompleteChapter({1, 0, 0});
    EXPECT_EQ(book.Keng, 2);
    EXPECT_THAT(TickerLines(), Contains("因为策略而填坑成功"));

    adopt(Strategy::WriteFaster);
    book.NowZiShu = 0;
    // Speed and desk together make 1000 words; the strategy adds half, and 1500 of 5000 words are
    // 30%.
    Role::Speed = 1000 - HouseManage::S->DeskBonus();
    WriteForAnHour();
    EXPECT_EQ(TextOf("Process"), "30%");

    adopt(Strategy::NoIdleDecay);
    // Two days more than it takes for an idle book's score to start falling.
    PassDays(8);
    EXPECT_EQ(book.Scoer, 8);
}

TEST_F(Serial, PitsAreDugUpToTheChapterCountAndSpoilTheEnding) {
    Item& book = TheBook();
    book.Light = 400;
    book.Scoer = 9;
    CompleteChapter({1, 1, 0.25F, 0});
    // Although 400 is twenty times the need, the pits stop at the number of chapters, which is now
    // 10.
    EXPECT_EQ(book.Keng, 10);
    EXPECT_EQ(book.Scoer, 8.75);
    EXPECT_EQ(TextOf("Keng/Text"), "10");

    // Too little investment fills pits instead of digging them; with the last one gone, the badge
    // disappears.
    book.Light = 0;
    book.Keng = 1;
    CompleteChapter();
    EXPECT_FALSE(IsShown("Keng"));

    book.Scoer = 8.5;
    book.Keng = 4;
    book.Chapter = 29;
    book.End = 30;
    CompleteChapter();
    // The missing investment takes 0.5 off the 8.5, and the chapter fills one of the four pits.
    // The ending then loses a tenth for 3 pits in 30 chapters: 8 * 0.9 = 7.2.
    EXPECT_DOUBLE_EQ(book.Scoer, 7.2);
    EXPECT_THAT(ReadNotices(), Contains(HasSubstr("烂尾")));
    EXPECT_EQ(TextOf("btn_update"), "完结");
}

TEST_F(Serial, TheAlarmClockLeadsOnToTheNextChapter) {
    HouseManage::S->WorkTimeNoticeControl = 1;
    TheBook().Chapter = 2;
    CompleteChapter();
    CheckScreen("alarm");
    Tap("btn_ok");
    EXPECT_EQ(TextOf("Chapters"), "第3章");
}

TEST_F(Serial, ASpecialBookBeginsItsOwnEnding) {
    RoleDataModel::Instance().GetBookData().set_curspecialbookid(10001);
    TheBook().Chapter = 500;
    CompleteChapter();
    // The chapter count goes from 500 to 501, and the end is set one chapter further.
    EXPECT_EQ(TheBook().End, 502);
}

TEST_F(Serial, AnIdleBookCoolsAtOnceAndDecaysFromTheSixthDay) {
    Item& book = TheBook();
    PassDays(5);
    EXPECT_EQ(book.HotNow, 30);
    // An idle day brings half the score in readers: five days at a score of 8 give 5 * 4 = 20.
    EXPECT_EQ(book.Users, 1020);
    EXPECT_EQ(book.Scoer, 8);
    PassDays(1);
    EXPECT_DOUBLE_EQ(book.Scoer, 7.6);
    // The score falls first, by 5% to 7.6, and the day's new readers are counted from the lowered
    // score: 7.6 / 2 = 3.8.
    EXPECT_DOUBLE_EQ(book.Users, 1020.0 * 0.98F + 3.8);
    PassDays(2);
    EXPECT_EQ(book.HotNow, 0);
}

TEST_F(Serial, AFilmPaysForNineDaysAndItsEndIsAnnouncedOnce) {
    Item& book = TheBook();
    book.Sign5 = Released;
    // The first day of screening. It pays nine tenths of the 1005, cut to 904, the next eight
    // tenths, and so on down to one tenth.
    book.Xiaoshou[Item::Screening] = 1;
    book.San[Item::DailyBoxOffice] = 1005;
    PassDays(9);
    EXPECT_EQ(Main::Money(), 1000 + 904 + 803 + 703 + 602 + 502 + 401 + 301 + 200 + 100);
    EXPECT_THAT(ReadNotices(), IsEmpty());
    // Three days more than are paid: the end must be announced once, not again on each day after
    // it.
    PassDays(3);
    EXPECT_THAT(ReadNotices(), ElementsAre("电影放映已经结束了！"));
    EXPECT_EQ(book.Shourus[Item::BoxOffice], Main::Money() - 1000);
}

TEST_F(Serial, ASalesPeriodIsPaidAfterFiveDays) {
    Item& book = TheBook();
    book.Sign3 = Signed;
    book.Shourus[Item::CopiesSold] = 100;
    book.San[Item::PeriodCopies] = 1000;
    book.Xiaoshou[Item::SalesPeriod] = 0;
    // SetUp drew the card before the contract was signed, so it has to be drawn again to show the
    // sales.
    UploadingShow::S->CreatUpload();
    PassDays(2);
    Frames(2);
    // The 1000 copies are shown as sold evenly over five days: 100 from before and two fifths of
    // 1000 make 500. The money comes only when the period is over.
    EXPECT_EQ(TextOf("Sales/Text"), "500册");
    EXPECT_EQ(Main::Money(), 1000);
    PassDays(3);
    Frames(3);
    EXPECT_THAT(ReadNotices(), Contains("请继续努力！"));
    EXPECT_EQ(Main::Money(), 2000);
    EXPECT_EQ(TextOf("Sales/Text"), "1100册");
    // -1 stands for no running period, so the next one can begin.
    EXPECT_EQ(book.Xiaoshou[Item::SalesPeriod], -1);
}

TEST_F(Serial, PassingAReaderRecordOpensAnOuting) {
    Role::S->HighestDingyue = 100;
    TheUpdatingBook::S->UserGoal = 90;
    TheBook().Users = 150;
    Frames(40);
    EXPECT_THAT(ReadNotices(), Contains("订阅人数达到新高:100人了！新的外出场景已经可用了！"));
    EXPECT_EQ(TextOf("BookUsers"), "102");
    // Passing 100 readers opens the outings of level 4. The next record is 1000, so the rest of
    // the way to 150 must not bring another notice.
    EXPECT_EQ(LightandStudy::S->Level, 4);
    Frames(120);
    EXPECT_THAT(ReadNotices(), IsEmpty());
}

TEST_F(Serial, TheButtonRefusesATiredOrSleepingAuthor) {
    Role::SetEnegy(0);
    Tap("btn_update");
    EXPECT_EQ(TextOf("FloatWindowPanel"), "没体力了！");
    PlayToHour(23);
    Tap("btn_update");
    EXPECT_EQ(TextOf("FloatWindowPanel"), "睡觉呢！");
    EXPECT_FALSE(IsShown("LightCost(Clone)"));
}

TEST_F(Serial, TheInvestmentWindowProposesRemembersAndRefuses) {
    Role::Light = 20;
    Tap("btn_update");
    EXPECT_EQ(TextOf("Lcom"), "适中的灵感投入，评分可能不变。");
    EXPECT_FALSE(Main::TimeFlow);
    CheckScreen("investment");
    TapText("大量投入");
    EXPECT_TRUE(Sees("灵感不足！"));
    Tap("btn_closeInvestment");
    EXPECT_TRUE(Main::TimeFlow);
    // Closing the window without starting spends nothing and leaves the chapter unbegun.
    EXPECT_EQ(Role::Light, 20);
    EXPECT_FALSE(TheBook().IsChapterStarted());

    Role::Light = 100;
    Tap("btn_update");
    TapText("开始写作");
    EXPECT_EQ(Role::Light, 100 - 19);
    EXPECT_EQ(TheBook().Light, 19);
    EXPECT_EQ(TextOf("btn_update"), "休息");
    Tap("btn_update");
    EXPECT_FALSE(TheUpdatingBook::UpWriting);

    // Marks the chapter as not begun again; otherwise the button would resume the writing instead
    // of asking for an investment.
    TheBook().NowZiShu = -1;
    Role::Light = 5;
    Tap("btn_update");
    CheckScreen("investment-short");
    TapText("开始写作");
    EXPECT_EQ(Role::Light, 5);
    // Each window holds back time while it is open. A count above 0 here would mean that one of
    // them closed without giving it back, and the clock would stand still.
    EXPECT_EQ(PanelMgr::Instance->GetBlockTimeFlowCount(), 0);
}

TEST_F(Serial, AStrategyIsASecretUntilItsFirstUse) {
    TheUpdatingBook::S->Type = -1;
    TheBook().Chapter = 1;
    Tap("btn_update");
    CheckScreen("strategy-empty");
    Tap("btn_discovered");
    CheckScreen("strategies-none");
    EXPECT_TRUE(Sees("还没有发现任何策略"));
    Tap("btn_closeDiscovered");

    Run("tap btn_comedy\n tap btn_comedy\n tap btn_feelings\n tap btn_adopt");
    // These keywords do not make a strategy, so adopting them must change nothing. Putting another
    // one into the first slot does.
    EXPECT_EQ(TheUpdatingBook::S->Type, -1);
    Run("tap btn_firstSlot\n tap btn_passion");
    EXPECT_EQ(TextOf("strategyName"), "虎躯一震");
    // The effect is kept secret until the pair has been used once; the same pair tells it further
    // down.
    EXPECT_EQ(TextOf("effect"), "这两个主题的搭配效果还不知道。");
    Tap("btn_adopt");
    EXPECT_THAT(ReadNotices(), Contains("恭喜！发现了更新策略“虎躯一震”。"));
    Tap("btn_closeInvestment");
    Tap("btn_celve");
    EXPECT_TRUE(Sees("该策略的持续时间还剩5章"));
    CheckScreen("strategy-tip");
    Player().TapAt({270, 500});

    // The next chapter is the fifth, which ends the strategy. Its name stays on the badge until
    // another is chosen.
    TheBook().Chapter = 4;
    CompleteChapter();
    EXPECT_EQ(TheUpdatingBook::S->Type, -1);
    EXPECT_EQ(TextOf("txt_curCelve"), "虎躯一震");
    Tap("btn_update");
    Run("tap btn_comedy\n tap btn_passion");
    EXPECT_THAT(TextOf("effect"), HasSubstr("体力"));
    CheckScreen("strategy-known");
    TheUpdatingBook::S->Celues.fill(true);
    Tap("btn_discovered");
    CheckScreen("strategies-all");
    Tap("btn_closeDiscovered");
    Tap("btn_adopt");
    EXPECT_THAT(ReadNotices(), Contains("后面五章将采用“虎躯一震”的主题。"));
}

TEST_F(Serial, TheStrategyBadgeShowsTheLastStrategyUntilTheNextIsChosen) {
    // This strategy changes no figures of the serial, so only the badge moves from chapter to
    // chapter.
    const Celus quiet = ReadStrategies().at(static_cast<std::size_t>(Strategy::Nothing));
    const auto badge = [this] {
        return IsShown("btn_celve") ? TextOf("txt_curCelve") + " " + TextOf("txt_celveChapter") : std::string("-");
    };
    // A strategy ends at the next multiple of five. Chosen at chapter 1, it ends at 5 after four
    // chapters, and the badge stays with 1 left. Chosen at 5, it lasts the full five chapters, up
    // to 10, and the badge goes.
    const struct {
        int chosenBefore;
        std::vector<std::string> afterEachChapter;
    } strategies[]{
        {1, {"隐忍 4", "隐忍 3", "隐忍 2", "隐忍 1"}},
        {5, {"隐忍 4", "隐忍 3", "隐忍 2", "隐忍 1", "-"}},
    };
    for (const auto& [chosenBefore, afterEachChapter] : strategies) {
        SCOPED_TRACE(chosenBefore);
        TheBook().Chapter = chosenBefore;
        TheUpdatingBook::S->Type = -1;
        TheUpdatingBook::S->Celue();
        ChooseStrategy(quiet.T1, quiet.T2);
        Tap("btn_closeInvestment");
        std::vector<std::string> shown;
        // The limit on the length keeps the loop from running forever if the strategy should not
        // end.
        while (TheUpdatingBook::S->Type != -1 && shown.size() < afterEachChapter.size()) {
            CompleteChapter();
            shown.push_back(badge());
        }
        EXPECT_EQ(TheUpdatingBook::S->Type, -1);
        EXPECT_EQ(shown, afterEachChapter);
    }

    // Once the first strategy of a book has ended, its tip still tells what it did.
    TheBook().Chapter = 1;
    TheUpdatingBook::S->Celue();
    ChooseStrategy(quiet.T1, quiet.T2);
    Tap("btn_closeInvestment");
    for (int chapter = 1; chapter <= 4; ++chapter)
        CompleteChapter();
    Tap("btn_celve");
    EXPECT_TRUE(Sees(quiet.Des + "\n该策略的持续时间还剩1章"));
    Player().TapAt({270, 500});

    // A slot saved in that gap has lost the name, and shows no empty badge.
    UploadingShow::S->Init();
    EXPECT_FALSE(IsShown("btn_celve"));
}

TEST_F(Serial, EveryStrategyCanBeMadeFromTheKeywords) {
    const std::vector<Celus> strategies = ReadStrategies();
    ASSERT_EQ(strategies.size(), strategyCount);
    for (int id = 0; id < strategyCount; ++id) {
        TheUpdatingBook::S->Celue();
        // The keywords are given in reverse, to show that their order does not matter.
        ChooseStrategy(strategies[id].T2, strategies[id].T1);
        // The strategy's number is its place in the table, so moving a row would change what a
        // stored number means.
        EXPECT_EQ(TheUpdatingBook::S->Type, id);
        Tap("btn_closeInvestment");
        EXPECT_EQ(TextOf("txt_curCelve"), strategies[id].Name);
    }
}

TEST_F(Serial, CommentsFollowTheStateOfTheBook) {
    // Each text names its list and its place in it, so the result shows which list a comment came
    // from and which entry was picked.
    const auto numbered = [](const std::string& name, int count) {
        std::vector<std::string> list;
        for (int i = 0; i < count; ++i)
            list.push_back(name + std::to_string(i));
        return list;
    };
    Comments com{numbered("good", 5), numbered("bad", 5),   numbered("long", 5),  numbered("short", 5),
                 numbered("fit", 4),  numbered("light", 4), numbered("score", 7), numbered("pace", 5)};
    Item book = TheBook();
    book.Chapter = 14;
    book.GoalScoer = 7.5;
    // Three draws are queued, for the good, the bad and the length comment; the others follow from
    // the state of the book.
    Dice().ints = {1, 2, 3};
    EXPECT_THAT(com.AddCom(book, "猫"),
                ElementsAre("@猫good1", "bad2", "#古代/武侠#fit3", "score3", "light3", "pace4", "short3"));

    book.Chapter = 26;
    book.GoalScoer = 3.9;
    book.Updateday = 9;
    // An empty list leaves its comment out instead of failing.
    com.Fitness.clear();
    Dice().ints = {0, 0, 4};
    EXPECT_THAT(com.AddCom(book, "猫"), ElementsAre("@猫good0", "bad0", "score0", "light3", "pace0", "long4"));
    // A book of 14 chapters counts as short and one of 26 as long; at 15 it is neither, so one
    // comment fewer is made.
    book.Chapter = 15;
    EXPECT_EQ(com.AddCom(book, "猫").size(), 5U);
}

TEST_F(Serial, TheCardAndItsWindowsHoldTheLargestFigures) {
    Tap("btn_createNew");
    CheckScreen("income-none");
    EXPECT_EQ(TextOf("S_U/t") + TextOf("S_F/t") + TextOf("S_Total/t"), "未签约未上架0元");
    Tap("ShourI/Close");

    Item& book = TheBook();
    book.Themetext = "人工智能";
    book.Chapter = 128;
    book.NowZiShu = 3200;
    book.Keng = 120;
    book.Hot = 188.8123456;
    book.Rank = 16;
    book.GoalScoer = 7.46;
    book.Users = TheUpdatingBook::S->UserGoal = 1'234'567;
    book.Sign1 = book.Sign2 = book.Sign3 = book.Sign5 = Signed;
    // The sum in the last entry is left at 0 on purpose: the total in the income list, 195'436'641
    // or 1.95亿, comes from the parts.
    book.Shourus = {128'000, 7'654'321, 88'888'888, 0, 98'765'432, 0};
    Role::Speed = 1205;
    TheUpdatingBook::S->Type = static_cast<int>(Strategy::Tips);
    RoleDataModel::Instance().GetBookData().set_remaincelvechapter(2);
    EventMake::S->SchedulePremiere();
    // The book was changed behind the card's back, so the card and the strategy badge have to be
    // drawn again.
    UploadingShow::S->CreatUpload();
    UploadingShow::S->InitCelveShow();
    EXPECT_EQ(TextOf("BookScore"), "7.5");
    EXPECT_EQ(TextOf("Hot"), "188.8°");
    EXPECT_EQ(TextOf("Piaof/Text"), "10天后上映");
    book.Sign5 = Released;
    UploadingShow::S->Kanimi();
    CheckScreen("card-largest");
    EXPECT_EQ(TextOf("Piaof/Text"), "9876.5万元");

    Dice().ints = {0, 0, 0, 0, 1, 0};
    Tap("btn_comments");
    CheckScreen("comments");
    EXPECT_FALSE(Main::TimeFlow);
    Tap("btn_closeComments");
    Tap("btn_createNew");
    CheckScreen("income");
    EXPECT_EQ(TextOf("S_Total/t"), "1.95亿元");
    Tap("ShourI/Close");
    EXPECT_TRUE(Main::TimeFlow);
    // Beyond the range of 32 bits, and the longest figure that the badge has to hold.
    book.Shourus[Item::BoxOffice] = 98'765'432'100;
    CheckScreen("card-blockbuster");
    EXPECT_EQ(TextOf("Piaof/Text"), "9876543.2万元");
    Tap("btn_openBookContent");
    EXPECT_TRUE(IsShown("WiKiPanel"));
}

TEST_F(Serial, TheChapterRowHoldsTheLongestBookAtTheFastestSpeedWithRoomBetween) {
    const auto [speed, chapters] = TheFastestCareer();
    // The check is about width, so it rests on a count of four digits. If the length of a game or
    // the writing speed changes that, the row has to be judged anew.
    ASSERT_EQ(std::to_string(chapters).size(), 4U);
    Item& book = TheBook();
    book.Chapter = chapters;
    // No chapter is begun, so the card shows the total number of chapters instead of a percentage.
    book.NowZiShu = -1;
    TheUpdatingBook::UpWriting = false;
    HouseManage::S->DeskLevel = static_cast<int>(HouseManage::S->B.Pad.size()) - 1;
    Role::Speed = speed;
    TheUpdatingBook::S->Type = static_cast<int>(Strategy::WriteFaster);
    // The card shows the speed that this works out, so it has to run after the desk, the speed and
    // the strategy are set and before the card is drawn.
    Role::S->UpdateSkill();
    UploadingShow::S->CreatUpload();
    EXPECT_EQ(TextOf("txt_chapterNum"), fmt::format("第{}章", chapters + 1));
    EXPECT_EQ(TextOf("Process"), fmt::format("共{}章", chapters));
    CheckScreen("card-longest-book");

    // From left to right: the chapter, the speed with its icon, the chapters written, then the button.
    struct Span {
        std::string what;
        float left;
        float right;
    };
    // Measures the drawn text and not the label's rectangle, which may be wider than its words and
    // would report overlaps that cannot be seen.
    const auto text = [](const char* name) {
        const Handle<Label> label = FindInScene<Label>(name);
        EXPECT_FALSE(label->Overflows()) << name;
        const float x = label->GetNode().CanvasRect().x;
        return Span{label->Text(), x + label->StartOfText(), x + label->EndOfText()};
    };
    const auto node = [](const char* name) {
        const Rect rect = FindInScene(name)->CanvasRect();
        return Span{name, rect.x, rect.Right()};
    };
    const Span speedText = text("txt_Speed");
    // The speed is one span from the left edge of its icon to the end of its text, so the gap
    // between the two is not checked.
    const std::vector<Span> row{text("txt_chapterNum"),
                                {speedText.what, node("Speed/img_icon").left, speedText.right},
                                text("Process"),
                                node("btn_update")};
    constexpr float room = 4;
    // Compares each span with its left neighbour, so the list must stay in order from left to
    // right.
    for (std::size_t i = 1; i < row.size(); ++i)
        EXPECT_LE(row[i - 1].right + room, row[i].left) << row[i - 1].what << " runs into " << row[i].what;
}

TEST_F(Serial, ALateAnswerOfTheServerWaitsForTheWindowsAboutTheBook) {
    TheBook().End = TheBook().Chapter;
    // The end is due at the current chapter, so this sends the finished book off. The list is then
    // opened on top of it, and once its windows are closed the upload must no longer be pending.
    TheUpdatingBook::S->Button_UpDate();
    ShouruList::S->CreatList();
    Frames(30);
    Tap("btn_endBook");
    Tap("ShourI/Close");
    EXPECT_FALSE(TheUpdatingBook::Uploading);
}

TEST_F(Serial, FinishingPaysOnceAndLeavesNothingForTheNextBook) {
    Item& book = TheBook();
    book.Sign1 = Signed;
    book.End = book.Chapter;
    book.Keng = 10;
    TheUpdatingBook::S->Button_UpDate();
    // A second press before the first has been dealt with must not pay or record the book twice.
    TheUpdatingBook::S->Button_UpDate();
    Frames(5);
    EXPECT_THAT(ReadNotices(), ElementsAre("恭喜！\n《八个字的长长书名》已经完结，共9章45000字。\n为您赚的了0元！",
                                           "希望作者你再接再厉！"));
    // Score 8, site factor 2, nine chapters and 10: 8 * 2 * 9 * 10 = 1440.
    EXPECT_EQ(Main::Money(), 1000 + 1440);
    // Ten open pits at 5% each cost half of the 1000 readers.
    EXPECT_EQ(Role::Fans, 500);
    EXPECT_EQ(RoleDataModel::Instance().GetBookData().finishbookdatalist_size(), 1);

    StartSerial("第二本");
    EXPECT_TRUE(IsShown("Unsigned"));
    // The first book leaves pits and a strategy behind; neither may show on the card of the
    // second.
    for (const char* badge : {"Zhuangtai", "Keng", "btn_celve"})
        EXPECT_FALSE(IsShown(badge)) << badge;
    EXPECT_EQ(TextOf("btn_update"), "更新");
}

} // namespace
} // namespace ink
