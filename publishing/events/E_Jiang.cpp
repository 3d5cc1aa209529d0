/*
 * Plays the award show as a row of numbered steps and pays the prize at the end. The result is
 * fixed in the first frame, so the draws on the board are only for show. OnFrame moves Shunxu on
 * by time and Close moves it on by hand, both through NextStep, and PlayStep renders the current
 * step in every frame. Only a press of Close on the last step removes the card and settles the
 * award.
 */
#include "publishing/events/E_Jiang.h"

#include <array>

#include <fmt/format.h>

#include "day/author/Role.h"
#include "day/clock/Main.h"
#include "platform/base/Numbers.h"
#include "platform/device/Device.h"
#include "platform/scene/ComponentCatalog.h"
#include "platform/ui/Label.h"
#include "progress/counters/AchievementManager.h"
#include "publishing/events/EventMake.h"
#include "publishing/sites/BookNet.h"
#include "writing/serial/TheUpdatingBook.h"

namespace ink {
namespace {

struct Round {
    Prize prize;
    const char* announcement;
};

constexpr std::array<Round, 3> rounds{
    {{Prize::Third, "本次获得三等奖的是"}, {Prize::Second, "接下来二等奖的是"}, {Prize::First, "最后获得一等奖的是"}}};

// The values are the remainders that PlayStep computes, and stepsPerRound, being last, is their
// number.
enum RoundStep { Announce, Draw, Reveal, Congratulate, stepsPerRound };

// Step 0 is the welcome, 1 to 4 the third prize, 5 to 8 the second, 9 to 12 the first, and 13 the
// farewell.
constexpr int farewellStep = 1 + static_cast<int>(rounds.size()) * stepsPerRound;
constexpr int rivalsPerRound = 10;
// bName must come from the template with 30 titles, so that the author's, added later, gets index
// 30.
constexpr int rivalCount = static_cast<int>(rounds.size()) * rivalsPerRound;

} // namespace

void E_Jiang::Describe(TypeBuilder<E_Jiang>& type) {
    type.Link("Jname", &E_Jiang::Jname)
        .Link("Jci", &E_Jiang::Jci)
        .Link("Bname", &E_Jiang::Bname)
        .Link("Talk", &E_Jiang::Talk)
        .Link("Ttext", &E_Jiang::Ttext)
        .Value("bName", &E_Jiang::bName)
        .Operation("Close", &E_Jiang::Close);
}

void E_Jiang::OnFirstFrame() {
    Name(Main::Moon);
    TheUpdateingBookItem* book = TheUpdatingBook::BookInProgress();
    // A title is added even without a book, because DrawLots counts on one more entry than there
    // are rivals.
    bName.push_back("《" + (book != nullptr ? book->Name : "无字书") + "》");
    if (book == nullptr)
        return;
    won_ = PrizeFor(book->GoalScoer, book->Chapter);
    // The numeral stays on the book while the card is open; Settle sets it back to that of None.
    book->Reward = PrizeNumeral(won_);
    AchievementManager::Instance().ChangeProcess(TaskType::AwardNum, static_cast<int>(won_));
}

void E_Jiang::Name(int month) {
    // An award is named after the quarter that has just ended.
    constexpr std::array jName{"年终奖", "三月梨花奖", "六月夏荷奖", "九月秋菊奖"};
    // Months 4 to 6 give index 1, the award of March, and months 1 to 3 give index 0, the award of
    // the past year. The month must lie between 1 and 12.
    Jname->SetText(jName.at(static_cast<std::size_t>((month - 1) / 3)));
}

void E_Jiang::OnFrame() {
    // A step lasts 1 / 0.3, or about 3.3 seconds, unless the button cuts it short.
    constexpr float stepsPerSecond = 0.3F;
    Tpass += frameTime * stepsPerSecond;
    if (Tpass >= 1)
        NextStep();
    PlayStep();
}

void E_Jiang::NextStep() {
    // The limit keeps the card on the farewell until the button is pressed.
    Shunxu = std::min(Shunxu + 1, farewellStep);
    Tpass = 0;
}

void E_Jiang::PlayStep() {
    if (Shunxu == 0) {
        Jci->GetNode().SetActive(false);
        Say("欢迎来到" + Jname->Text());
        return;
    }
    if (Shunxu == farewellStep) {
        Say("我们下次再见！");
        return;
    }
    // Step 7 gives round 6 / 4 = 1, the second prize, and remainder 6 % 4 = 2, Reveal.
    const int round = (Shunxu - 1) / stepsPerRound;
    const auto& [prize, announcement] = rounds.at(static_cast<std::size_t>(round));
    switch ((Shunxu - 1) % stepsPerRound) {
    case Announce:
        Say(announcement);
        break;
    case Draw:
        DrawLots(prize, round);
        break;
    case Reveal:
        // The author's title is the last in bName. Otherwise the winner is the rival from the last
        // frame of Draw. Prize::None equals no round's prize, so a book without a prize never
        // shows here.
        Bname->SetText(won_ == prize ? bName.back() : bName.at(static_cast<std::size_t>(Huojiang)));
        break;
    default:
        Say("恭喜！");
    }
}

void E_Jiang::Say(const std::string& line) {
    Talk->SetActive(true);
    Ttext->SetText(line);
}

void E_Jiang::DrawLots(Prize prize, int round) {
    Jci->GetNode().SetActive(true);
    Jci->SetText(fmt::format("{}等奖", PrizeNumeral(prize)));
    Talk->SetActive(false);
    // Drawn anew in every frame, so the titles flicker. The author's own flits past in the first round only.
    const int titles = round == 0 ? rivalCount + 1 : rivalCount;
    Bname->SetText(bName.at(static_cast<std::size_t>(RandomInt(0, titles))));
    // Each round draws from its own ten rivals, 0 to 9, 10 to 19 and 20 to 29, so no entry wins
    // two prizes.
    Huojiang = RandomInt(round * rivalsPerRound, (round + 1) * rivalsPerRound);
}

void E_Jiang::Close() {
    Main::S->SkipHour();
    if (Shunxu < farewellStep) {
        NextStep();
        return;
    }
    GetNode().Destroy();
    // The book is looked up again, because it may have gone since the first frame; then nothing is
    // paid.
    if (TheUpdateingBookItem* book = TheUpdatingBook::BookInProgress())
        Settle(*book);
}

void E_Jiang::Settle(TheUpdateingBookItem& book) const {
    constexpr double hotnessOfAWinner = 100;
    book.Reward = PrizeNumeral(Prize::None);
    if (won_ == Prize::None) {
        EventMake::S->CreatTongzhi({"很遗憾。\n没有获得任何奖项奖！", "希望作者你再接再厉！"});
        return;
    }
    // The gains are worked out before Role::Fans changes, since the fan share depends on the old
    // number. The task counters below are given the new totals.
    const PrizeGains gains = GainsOf(won_, Role::Fans, BookNet::S->GetNetParam(book.Net));
    book.Hot += hotnessOfAWinner;
    book.Users += gains.readers;
    Role::Fans += gains.fans;
    Main::AddMoney(gains.money);
    AchievementManager::Instance().ChangeProcess(TaskType::FansNum, Role::Fans);
    AchievementManager::Instance().ChangeProcess(TaskType::UserNum, TruncateToInt(book.Users));
    book.Jiang = SaturatingAdd(book.Jiang, 1);
    EventMake::S->CreatTongzhi({fmt::format("太棒了！\n《{}》获得了{}等奖！", book.Name, PrizeNumeral(won_)),
                                "您还将获得一定数额的奖励。\n预计小说的订阅和热度也会有较大程度的增长！"});
}

} // namespace ink
