/*
 * Books are taken from idea to ending by taps, with the choices read from the game's state. Work
 * takes one step at a time: create a draft, continue it, upload it, then write or end the serial.
 * AnswerOpenWindow deals separately with windows that interrupt this, and SignOffers with letters.
 * The helpers at the top estimate length, score and inspiration need, and both the serial and the
 * strategy choice rest on them. The careless_ flag replaces most of these judgements with random
 * or fixed choices.
 */
#include "tools/bot/Writer.h"

#include "day/author/Role.h"
#include "framework/common/CommonUtil.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "publishing/letters/LetterManerge.h"
#include "publishing/sites/BookNet.h"
#include "writing/catalogue/Bookmanerge.h"
#include "writing/catalogue/Fitness.h"
#include "writing/drafting/CreatBook.h"
#include "writing/drafting/TheCreating.h"
#include "writing/investment/LightChooseView.h"
#include "writing/investment/LightSlider.h"
#include "writing/serial/SerialRules.h"
#include "writing/serial/TheUpdatingBook.h"

namespace ink {
namespace {

using Book = TheUpdateingBookItem;

constexpr int leastEnergyToWrite = 31;
constexpr int carelessLength = 20;
constexpr int chaptersToWaitForIncome = 15;
constexpr int daysToWaitForInspiration = 3;
constexpr std::size_t positiveLevel = 3;
constexpr std::size_t highestLevel = 4;

// The index comes from pointer subtraction, so Find must return an element of Booknetslist itself
// and not a copy.
int SiteOf(const Book& book) { return static_cast<int>(BookNet::S->Find(book.Net) - BookNet::S->Booknetslist.data()); }

// Later sites get longer books: 35 chapters at site 0, 55 at site 2.
int PlannedLength(const Book& book) { return 35 + 10 * SiteOf(book); }

// Searches from the last site down to the first whose advised skill the author's mean skill
// reaches. Site 0 is the fallback and is not tested.
int AdvisedSite() {
    int site = BookNet::siteCount - 1;
    while (site > 0 &&
           CommonUtil::ToInt32(BookNet::S->Booknetslist.at(site).Jianyi) > SerialRules::MeanSkill(Role::Skill()))
        --site;
    return site;
}

// The ceiling is the base score plus the fit score plus 2, but at most 10. With 6 and 1 it is 9,
// so a score of 8.9 can still rise while 8.97, within 0.05 of the ceiling, counts as finished.
bool ScoreCanRise(const Book& book) { return book.Scoer < std::min(10.0, book.JichuScore + book.FitScoer + 2) - 0.05; }

double Need(const Book& book) {
    return SerialRules::InspirationNeed(book, Fitness::S->Fit(book.Typetext, book.Themetext));
}

bool IncomeIsComing(const Book& book) {
    return book.Sign5 == ContractState::Signed || book.Xiaoshou[Book::SalesPeriod] != Book::none ||
           book.Xiaoshou[Book::Screening] != Book::none;
}

// The >= also accepts states that come after Signed in the enum, so a contract that moves on from
// Signed is not counted a second time by SignOffers.
std::array<bool, 5> Signed(const Book& book) {
    constexpr ContractState done = ContractState::Signed;
    return {book.Sign1 >= done, book.Sign2 >= done, book.Sign3 >= done, book.Sign4 >= done, book.Sign5 >= done};
}

} // namespace

// Handles one window per call. The true result makes the player look at the scene again before it
// does anything else.
bool Writer::AnswerOpenWindow() {
    if (FindInScene("Celue(Clone)"))
        ChooseStrategy();
    else if (FindInScene("LightCost(Clone)"))
        Invest();
    else if (const Handle<Node> alarm = FindInScene("ForceHintPanel"))
        hands_.Tap(alarm->Find("btn_cancel"));
    else
        return false;
    return true;
}

void Writer::SignOffers() {
    // The icon slides in while time flows, and one contract can be signed each time the window is opened.
    while (LetterManerge::S->Letter_num() > 0 && Driver::CanReach(*FindInScene("Letter"))) {
        const std::array<bool, 5> before = Signed(TheUpdatingBook::CurrentBook());
        for (const char* button : {"Letter", "LetterRow(Clone)", "btn_openLetter", "btn_sign"})
            hands_.Tap(button);
        const std::array<bool, 5> after = Signed(TheUpdatingBook::CurrentBook());
        // Comparing the flags tells which contract the letter held: if only the second flag has
        // changed, contracts[1] goes up by one.
        for (std::size_t i = 0; i < contracts.size(); ++i)
            contracts.at(i) += after.at(i) != before.at(i) ? 1 : 0;
        hands_.Tap("btn_closeContract");
        hands_.Tap("btn_closeLetters");
    }
}

// The order of the branches matters: a running serial comes before any draft, and a finished draft
// is uploaded before the plain drafting branch can match.
void Writer::Work() {
    if (Role::S->NowMod.type != RoleType::Rest || Role::Enegy() < leastEnergyToWrite)
        return;
    if (TheUpdatingBook::Uploading)
        WriteSerial();
    else if (TheCreating::Drafting && TheCreating::S->PPS >= TheCreating::S->finishPPS)
        Upload();
    else if (TheCreating::Drafting)
        hands_.Tap("Dragt");
    else if (Role::Light >= CreatBook::draftCost)
        CreateDraft();
}

// The margin over the bare need is larger while the score can still rise: a need of 20 gives 30
// then, and 24 otherwise.
double Writer::InspirationWanted() {
    if (!TheUpdatingBook::Uploading)
        return CreatBook::draftCost;
    const Book& book = TheUpdatingBook::CurrentBook();
    return Need(book) * (ScoreCanRise(book) ? 1.5 : 1.2);
}

void Writer::CreateDraft() {
    hands_.Tap("btn_createNew");
    hands_.Settle();
    const auto [type, theme] = ChooseTypeAndTheme();
    hands_.Tap(type + "/img");
    hands_.Tap(theme + "/img");
    hands_.Tap("btn_createBook");
    hands_.Tap("CloseAdd");
    hands_.Tap("Dragt");
}

// Like a player who knows the catalogue fairly well: the best fit two times in three, otherwise the second best.
std::pair<std::string, std::string> Writer::ChooseTypeAndTheme() {
    // The fit is compared with == below, so these must be the exact values that Fitness returns.
    // If no pair has the wanted one, the choice falls back to all pairs.
    const double wanted = random_.Int(0, 3) < 2 ? 0.2 : 0.25;
    std::vector<std::pair<std::string, std::string>> all;
    std::vector<std::pair<std::string, std::string>> fitting;
    for (const std::string& theme : Bookmanerge::S->BookThemeList) {
        for (const std::string_view type : bookTypes) {
            all.emplace_back(type, theme);
            if (Fitness::S->Fit(type, theme) == wanted)
                fitting.push_back(all.back());
        }
    }
    const auto& pairs = careless_ || fitting.empty() ? all : fitting;
    return pairs.at(random_.Int(0, static_cast<int>(pairs.size())));
}

void Writer::Upload() {
    hands_.Tap("Upload");
    hands_.Settle();
    // The author may have fallen asleep just then.
    if (!FindInScene("UploadEvent(Clone)"))
        return;
    const int site = careless_ ? random_.Int(0, BookNet::siteCount) : AdvisedSite();
    // The window is taken to open at site 0, so the number of taps equals the site's index: site 2
    // needs two.
    for (int page = 0; page < site; ++page)
        hands_.Tap("nextPage");
    hands_.Tap("btn_uploadBook");
    hands_.Tap("CloseAdd");
    // Counted after the taps, so an upload that is refused on the way is not included.
    ++uploads.at(site);
}

void Writer::WriteSerial() {
    const Book& book = TheUpdatingBook::CurrentBook();
    // A book is ended only between chapters, and not again once its end has been announced.
    if (!book.IsEndAnnounced() && !book.IsChapterStarted() && ShouldEnd()) {
        hands_.Tap("btn_createNew");
        hands_.Settle();
        hands_.Tap("btn_endBook");
        hands_.Tap("CloseAdd");
        return;
    }
    // Resting is limited: with Updateday at 0, 1 or 2 the writer waits for inspiration, and from 3
    // on it writes with what there is. A chapter already begun is carried on regardless.
    const bool restsForInspiration = !careless_ && !book.IsChapterStarted() && !book.IsWrittenToTheEnd() &&
                                     Role::Light < InspirationWanted() && book.Updateday < daysToWaitForInspiration;
    if (!restsForInspiration)
        hands_.Tap("btn_update");
}

bool Writer::ShouldEnd() const {
    const Book& book = TheUpdatingBook::CurrentBook();
    if (careless_)
        return book.Chapter >= carelessLength;
    // At site 1 this means 45 chapters, or 60 when income is on its way.
    return book.Chapter >= PlannedLength(book) + (IncomeIsComing(book) ? chaptersToWaitForIncome : 0);
}

void Writer::ChooseStrategy() {
    hands_.Settle();
    // The enum value serves as an index into ReadStrategies(), so both must keep the same order.
    const int id = careless_ ? random_.Int(0, strategyCount) : static_cast<int>(BestStrategy());
    const Celus strategy = ReadStrategies().at(id);
    for (const std::string& keyword : {strategy.T1, strategy.T2}) {
        hands_.ClearInterruptions();
        hands_.GetDriver().TapText(keyword);
    }
    hands_.Tap("btn_adopt");
}

// The first matching rule wins, so open pits near the planned end outrank a low score, and that
// outranks thrift.
Strategy Writer::BestStrategy() {
    constexpr double lowScore = 8;
    constexpr double fewReaders = 3000;
    const Book& book = TheUpdatingBook::CurrentBook();
    if (book.Keng > 0 && book.Chapter + SerialRules::chaptersPerStrategy >= PlannedLength(book))
        return Strategy::FillPits;
    if (book.Scoer < lowScore && ScoreCanRise(book))
        return Strategy::DoubleScoreRise;
    if (Role::Light < 2 * InspirationWanted())
        return Strategy::LowerNeed;
    // Worthwhile between two limits: if the site's highest figure is 10,000, a book with 3,001 to
    // 7,999 readers qualifies.
    if (book.Users > fewReaders && book.Users < 0.8 * BookNet::S->HigestUser(book.Net))
        return Strategy::MoreReaders;
    return Strategy::WriteFaster;
}

void Writer::Invest() {
    hands_.Settle();
    const auto& levels = LightSlider::S->curLightChooseList;
    std::size_t level = ScoreCanRise(TheUpdatingBook::CurrentBook()) ? highestLevel : positiveLevel;
    // Steps down to the dearest affordable level. A careless writer falls all the way to level 0,
    // which is taken without a check of its cost.
    while (level > 0 && (careless_ || !levels.at(level)->IsAffordable()))
        --level;
    hands_.Tap(&levels.at(level)->GetNode());
    hands_.Tap(LightSlider::S->obj_lightPanel->Find("Image/Button"));
}

} // namespace ink
