// The hours of writing, and all that follows from a completed chapter.

#include <algorithm>

#include "RoleInfo.pb.h"
#include "day/author/Role.h"
#include "day/clock/Main.h"
#include "day/house/HouseManage.h"
#include "framework/common/CommonUtil.h"
#include "framework/confirm/Event.h"
#include "framework/panels/PanelMgr.h"
#include "framework/tables/DataTable.h"
#include "platform/base/Numbers.h"
#include "platform/device/Device.h"
#include "platform/ui/Label.h"
#include "publishing/letters/LetterManerge.h"
#include "publishing/serialhud/UploadingShow.h"
#include "publishing/sites/BookNet.h"
#include "save/record/RoleDataModel.h"
#include "writing/catalogue/Fitness.h"
#include "writing/drafting/TheCreating.h"
#include "writing/effects/WriteEff.h"
#include "writing/serial/Announce.h"
#include "writing/serial/SerialRules.h"
#include "writing/serial/TheUpdatingBook.h"

namespace ink {

namespace {

using Item = TheUpdateingBookItem;

bool Follows(Strategy strategy) { return TheUpdatingBook::S->Follows(strategy); }

/// Skills that have grown since the draft can lift the book's base score.
void RerollValues(Item& book) {
    // Fuze supplies a fresh set of four values, and the set is taken or refused as a whole. One
    // value may therefore drop as long as the sum rises, and an equal sum changes nothing.
    const std::array<int, 4> values = TheCreating::Fuze();
    const int total = SerialRules::SumOf(values);
    if (total <= book.Total)
        return;
    // Natures, Total and JichuScore must change together, since Total is the sum of Natures and
    // JichuScore is worked out from Total. Scoer is left alone: what rises here is the limit that
    // CappedScore sets for it.
    TheCreating::S->TheEndNum = book.Natures = values;
    book.Total = total;
    book.JichuScore = BookNet::S->GetScoer(book.Net, static_cast<float>(total));
}

// Pays the author and books the same amount under the book's income, so that the two stay in step.
void Earn(Item& book, Item::Income source, int amount) {
    Main::AddMoney(amount);
    book.AddIncome(source, amount);
}

// Pays for the chapter just finished. CompleteChapter calls this before GrowAudience, so the share
// is reckoned on the readers the book had before this chapter moved them: 2000 readers bring 100.
void PayContracts(Item& book) {
    if (book.Sign1 == ContractState::Signed)
        Earn(book, Item::ChapterPay, BookNet::S->Money(book.Net));
    if (book.Sign2 != ContractState::Signed)
        return;
    int share = 0;
    // The comparison is strict: a shown score of exactly 6 brings no share, although GrowAudience
    // does not count it as poor.
    if (book.GoalScoer > SerialRules::passingScore) {
        share = SerialRules::RevenueShare(book.Users);
        Earn(book, Item::RevenueShare, share);
    } else {
        Announce::Ticker("评分过低，没有分成");
    }
    // A signed book with too low a score records 0 here. Without a signed revenue share the
    // earlier return leaves the recorded figure as it was.
    RoleDataModel::Instance().GetBookData().set_forechapterdingyueshouru(share);
}

// Moves readers and fans by one chapter. Under a signed update contract, a shown score below 6
// costs a tenth of both and ends the step, so neither growth nor drift follows. Without that
// contract a poor book still grows.
void GrowAudience(Item& book) {
    constexpr float keptAfterPoorChapter = 0.9F;
    constexpr int mostReadersAtCeiling = 50;
    constexpr int mostTenThousandthsLost = 14;
    if (book.GoalScoer < SerialRules::passingScore && book.Sign1 == ContractState::Signed) {
        book.Users *= keptAfterPoorChapter;
        Role::Fans *= keptAfterPoorChapter;
        Announce::Ticker("质量太差，订阅减少了");
        return;
    }
    // The ceiling is drawn afresh on each call, so a book close to the site's limit may grow after
    // one chapter and only creep up after the next.
    if (book.Users < TheUpdatingBook::DrawReaderCeiling()) {
        const double weight = BookNet::S->Quna(book.Net);
        // Readers grow by the shown score and hotness, fans by the true ones. Publish has not run
        // yet, so HotNow is still the value from before this chapter.
        book.Users += SerialRules::ReaderGrowth(book.Rank, weight, book.GoalScoer, book.Hot);
        Role::Fans +=
            SerialRules::FanGrowth(SerialRules::ReaderGrowth(book.Rank, weight, book.Scoer, book.HotNow), Role::Fans);
    } else {
        book.Users += RandomInt(0, mostReadersAtCeiling + 1);
    }
    // The drift comes last and so also applies to the fans just gained. It takes between 1 and 14
    // of every 10,000.
    Role::Fans = SerialRules::FansAfterDrift(Role::Fans, RandomInt(1, mostTenThousandthsLost + 1));
}

// Closes the chapter's word count and idle time. HotNow is replaced and not added to, and it is
// reckoned from the score and rank as they stand before MoveScore and MoveRank, so this chapter's
// verdict reaches it only with the next chapter.
void Publish(Item& book) {
    book.NowZiShu = Item::none;
    book.Updateday = 0;
    UploadingShow::S->ShowChapterDone();
    Role::S->NowMod = Main::S->Getmod(RoleType::Rest);
    Announce::Ticker("《" + book.Name + "》更新了最新章节！");
    book.HotNow = SerialRules::TargetHotness(book.Scoer, Fitness::S->Hot(book.Typetext, book.Themetext), book.Rank);
}

// Moves the true score by how the investment compares with the need. With 120 invested against 100
// the score rises by 0.2, or by 0.4 under DoubleScoreRise; a fall is not doubled.
void MoveScore(Item& book, double need) {
    constexpr double bestScore = 10;
    if (Follows(Strategy::LowerNeed))
        Announce::Ticker("灵感需求增加放缓！");
    const double change = SerialRules::ScoreChange(book.Light, need);
    book.Scoer += change;
    if (book.Light >= need && Follows(Strategy::DoubleScoreRise)) {
        book.Scoer += change;
        Announce::Ticker("分数提高！");
    }
    // NoScoreCap lifts only the limit that comes from the book's values and fit. The bound of 10
    // below holds in either case.
    if (Follows(Strategy::NoScoreCap))
        Announce::Ticker("分数上限可以突破！");
    else
        book.Scoer = SerialRules::CappedScore(book);
    book.Scoer = std::min(book.Scoer, bestScore);
}

// Leaving the None state is what closes the offer: the Earns checks ask for None, so the letter is
// not sent again after the next chapter.
void Offer(ContractState& contract, const LetterTemplate& letter, const std::string& sender) {
    contract = ContractState::Offered;
    LetterManerge::S->LetterNew(letter, sender, Role::Name);
}

// Both offers cannot go out in one call, because the revenue share asks for an update contract
// that is already signed, while an offer only reaches Offered.
void MakeSiteOffers(Item& book, double shownReaders) {
    const Letters& letters = LetterManerge::S->Letterjson;
    if (SerialRules::EarnsRevenueShare(book))
        Offer(book.Sign2, letters.Shangjia, book.Net);
    if (SerialRules::EarnsUpdateContract(book, shownReaders))
        Offer(book.Sign1, letters.Qianyue, book.Net);
}

void AnnounceFirstScore(Item& book) {
    if (!SerialRules::EarnsFirstScore(book))
        return;
    book.Getscoer = 1;
    Announce::Notice({"《" + book.Name + "》的首个评分已经出来了！\n我们快一起去看看吧！"}, BookEventIndex::FirstScore);
}

// The rank follows the shown score, not the true one that MoveScore has just changed. The fraction
// is kept in the book and cut only for the label.
void MoveRank(Item& book) {
    book.Rank = SerialRules::RankForScore(book.GoalScoer);
    UploadingShow::S->BookRank->SetText(std::to_string(TruncateToInt(book.Rank)));
}

// A film needs a signed television contract, so a television offer made here cannot bring the film
// offer along.
void MakeAdaptationOffers(Item& book) {
    const Letters& letters = LetterManerge::S->Letterjson;
    if (SerialRules::EarnsPublication(book))
        Offer(book.Sign3, letters.Chuban, "春雨");
    if (SerialRules::EarnsTelevision(book))
        Offer(book.Sign4, letters.TV, "网走");
    if (SerialRules::EarnsFilm(book))
        Offer(book.Sign5, letters.Movie, "环宇");
}

void AnnounceVolume(const Item& book) {
    constexpr int chaptersPerVolume = 10;
    // Chapter has already been raised, so with a signed publication the notice comes as it reaches
    // 10, 20, 30 and so on.
    if (book.Sign3 == ContractState::Signed && book.Chapter % chaptersPerVolume == 0)
        Announce::Notice({"《" + book.Name + "》已经更新了不少的章节了。\n现在我们可以将之前更新的新章节进行出版了！",
                          "快去看看销量吧！"},
                         BookEventIndex::Sale);
}

void FillPits(Item& book) {
    const int filled = RandomInt(1, SerialRules::MostPitsFilled(book.Chapter) + 1);
    // Taking the larger number first keeps the result from going below zero: with 1 pit open and 3
    // filled, 3 - 3 leaves 0.
    book.Keng = std::max(book.Keng, filled) - filled;
    UploadingShow::S->Kanimi();
}

void DigPits(Item& book, double meanSkill) {
    constexpr double scoreThatPitsHurt = 8.5;
    // An investment of 250 at a mean skill of 100 digs 2 pits; one below the mean skill digs none.
    book.Keng = SaturatingAdd(book.Keng, TruncateToInt(book.Light / meanSkill));
    Announce::Progress(TaskType::HighestKengNum, book.Keng);
    // Open pits are held to the number of chapters. Reaching that limit also costs a score above
    // 8.5 up to half a point, and this comes after MoveScore has applied its caps.
    if (book.Keng >= book.Chapter) {
        book.Keng = book.Chapter;
        if (book.Scoer > scoreThatPitsHurt) {
            Announce::Ticker("因为坑太多导致评分略有降低");
            book.Scoer -= RandomFloat(0, 0.5F);
        }
    }
    WriteEff::S->CreatKeng();
}

void DigOrFillPits(Item& book, double need) {
    const double meanSkill = SerialRules::MeanSkill(Role::Skill());
    // The more is invested beyond the author's skill, the likelier a pit: 100 at a mean skill of
    // 100 gives an even chance, 200 makes it certain. The outcome is kept so that the ticker below
    // can tell a pit turned by the strategy from an ordinary filling.
    const bool digs = SerialRules::PitChance(book.Light, meanSkill) >= RandomFloat(0, 1);
    if (digs && !Follows(Strategy::FillPits)) {
        DigPits(book, meanSkill);
    } else {
        FillPits(book);
        if (digs)
            Announce::Ticker("因为策略而填坑成功");
    }
    // Beyond this point, investing just what is needed would bring the chance of a pit to 1.
    if (need > 2 * meanSkill)
        Announce::Hint(Guide::SkillsTooLow);
    // This has to be asked before ShowPits is called, while the label is still as it was.
    if (book.Keng >= 1 && !UploadingShow::S->Keng->IsActive())
        Announce::Hint(Guide::FirstPit);
    UploadingShow::S->ShowPits(book.Keng);
}

// Runs after DigOrFillPits, so the pits of the last chapter count as well. One open pit is
// forgiven. With a score of 8, 5 pits and 50 chapters, 8 * 0.9 leaves 7.2.
void JudgeEnding(Item& book) {
    constexpr int pitsThatSpoilAnEnding = 2;
    if (!book.IsWrittenToTheEnd() || book.Keng < pitsThatSpoilAnEnding)
        return;
    book.Scoer = SerialRules::ScoreWithOpenPits(book.Scoer, book.Keng, book.Chapter);
    Announce::Notice({"哎呀，作者您最后似乎没有填完作品的伏笔呢。",
                      "也就是说作品烂尾了，作品评分降低，完结奖励也会减少，下次请一定注意。"});
}

void RingAlarmClock(const Item& book) {
    if (HouseManage::S->WorkTimeNoticeControl == 1 && !book.IsWrittenToTheEnd())
        PanelMgr::Instance->OpenForceHint("更新完成，是否写下一章？", [] { TheUpdatingBook::S->Button_UpDate(); });
}

/// A special book has a fixed length, and begins its ending by itself.
void EndSpecialBook(const Item& book) {
    constexpr int chaptersOfWarning = 2;
    // An id of 0 means that no special book is being written. Once End is set there is nothing
    // left to begin.
    const int id = RoleDataModel::Instance().GetBookData().curspecialbookid();
    if (id == 0 || book.IsEndAnnounced())
        return;
    const SpecialBookSetting* row = DataTable::FindSpecialBookSetting(id);
    // With a limit of 20 chapters the ending begins from chapter 18 on.
    if (row != nullptr && book.Chapter >= SaturatingSubtract(CommonUtil::ToInt32(row->limitChapter), chaptersOfWarning))
        Old::Event::S->FinshConfirm();
}

} // namespace

// A limit of 10,000 readers gives a ceiling between 9,500 and 10,500. Two calls rarely agree, so a
// caller that needs one value for several steps must keep it.
float TheUpdatingBook::DrawReaderCeiling() {
    return RandomFloat(0.95F, 1.05F) * static_cast<float>(BookNet::S->HigestUser(CurrentBook().Net));
}

// Hours that pass while nothing is written are not made up for, and midnight is no step.
void TheUpdatingBook::Updating(int time1, int time2) {
    // The hour is noted ahead of the check, so it follows the clock even while nothing is being
    // written.
    Tim[1] = time1;
    if (!UpWriting || time1 <= time2)
        return;
    Item& book = CurrentBook();
    const int words = SerialRules::WordsInAnHour(Role::Speed, HouseManage::S->DeskBonus(), Role::Enegy(),
                                                 Follows(Strategy::WriteFaster));
    book.NowZiShu = SaturatingAdd(book.NowZiShu, words);
    UploadingShow::S->ShowWords(book);
    // Completing the chapter sets NowZiShu back to none, so words beyond the chapter's length are
    // not carried over. The progress below is reported afterwards and includes what the chapter
    // changed.
    if (book.NowZiShu >= WordsPerChapter(book.Net))
        CompleteChapter();
    Announce::Progress(TaskType::FansNum, Role::Fans);
    Announce::Progress(TaskType::UserNum, TruncateToInt(book.Users));
    Announce::Progress(TaskType::WeekRank, TruncateToInt(book.Rank));
}

// The order matters, as the steps hand values on through the book. Chapter rises first, because
// the need, the offers and the pits are all reckoned from it. The need is taken once and serves
// both score and pits. ChargeType follows the steps that ask for the current strategy, since it
// may end that strategy.
void TheUpdatingBook::CompleteChapter() {
    Item& book = CurrentBook();
    UpWriting = false;
    book.Chapter = SaturatingAdd(book.Chapter, 1);
    RerollValues(book);
    Announce::Progress(TaskType::HighestChapter, book.Chapter);
    PayContracts(book);
    GrowAudience(book);
    Publish(book);
    // The chapter is judged by the need of the next one, so investing just the need that was shown falls a little
    // short.
    const double Needscoer = InspirationNeed();
    MoveScore(book, Needscoer);
    MakeSiteOffers(book, UserGoal);
    AnnounceFirstScore(book);
    MoveRank(book);
    MakeAdaptationOffers(book);
    AnnounceVolume(book);
    DigOrFillPits(book, Needscoer);
    JudgeEnding(book);
    ChargeType();
    RingAlarmClock(book);
    EndSpecialBook(book);
}

} // namespace ink
