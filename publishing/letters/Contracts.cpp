/*
 * Carries out what a signature on a contract brings about, and finds a contract by its code or its
 * title. One table pairs each contract with its letter template, its sender and the function that
 * signs it. RestoreLetters looks up by code to rebuild the letters after a load; SignHetong looks
 * up by title and calls the function it finds. Each signing function changes the book in place,
 * puts a line on the ticker and adds readers; what else it touches depends on the contract.
 */
#include "publishing/letters/Contracts.h"

#include <algorithm>

#include "day/clock/Main.h"
#include "platform/scene/Node.h"
#include "platform/ui/Label.h"
#include "progress/counters/AchievementManager.h"
#include "publishing/events/Earnings.h"
#include "publishing/events/EventMake.h"
#include "publishing/notices/MessageText.h"
#include "publishing/serialhud/UploadingShow.h"
#include "writing/serial/TheUpdatingBook.h"

namespace ink {
namespace {

// The readers that the news of a contract brings.
constexpr double readersOfSigning = 100;
constexpr double readersOfShelving = 300;
// Publication brings this many too, not just television and film.
constexpr double readersOfAdaptation = 500;

void Announce(const TheUpdateingBookItem& book, const std::string& news) {
    MessageText::S->CreatMessage("《" + book.Name + "》" + news);
}

void Count(TaskType contract) { AchievementManager::Instance().ChangeProcess(contract, 1); }

void SignUpdates(TheUpdateingBookItem& book, const std::string& sender) {
    book.Sign1 = ContractState::Signed;
    Announce(book, "已经和" + sender + "签订了更新合同");
    book.Users += readersOfSigning;
    Count(TaskType::SignTime);
}

// Unlike the other four signatures, this one moves no achievement of its own.
void SignRevenueShare(TheUpdateingBookItem& book, const std::string& sender) {
    book.Sign2 = ContractState::Signed;
    Announce(book, "已经和" + sender + "签订了分成合同");
    book.Users += readersOfShelving;
}

void SignPublication(TheUpdateingBookItem& book, const std::string& sender) {
    book.Sign3 = ContractState::Signed;
    Announce(book, "已经和" + sender + "签订了销售合同");
    Node& badge = *UploadingShow::S->Sales;
    badge.SetActive(true);
    badge.Find<Label>("Text")->SetText("等待发售");
    book.Users += readersOfAdaptation;
    Count(TaskType::PublishNum);
}

void SignTelevision(TheUpdateingBookItem& book, const std::string& sender) {
    book.Sign4 = ContractState::Signed;
    Announce(book, "已经拿到了" + sender + "电视改编合同的签约金");
    // One value is both paid out and entered in Shourus, so the two agree. It is worked out before
    // the new readers are added to the book.
    const int fee = TvFee(MarketValue::Of(book));
    Main::AddMoney(fee);
    book.Shourus[book.TvFee] = fee;
    book.Users += readersOfAdaptation;
    Count(TaskType::TVNum);
}

void SignFilm(TheUpdateingBookItem& book, const std::string& sender) {
    book.Sign5 = ContractState::Signed;
    UploadingShow::S->Piaofang->SetActive(true);
    Announce(book, "已经和" + sender + "签订了电影分红合同");
    EventMake::S->SchedulePremiere();
    TheUpdatingBook::S->SaleBook = book.Name;
    book.Users += readersOfAdaptation;
    Count(TaskType::MovieNum);
}

// The code must equal the fourth string of the template, which LetterNew stores in Lelist, and the
// title its second, which SignHetong searches for; a title that differs finds no contract, and
// signing then changes nothing in the book. A saved "KA6554", for example, leads to
// Letters::Chuban with "春雨" as its sender.
constexpr std::array<Contract, 5> contracts{{{"A126SD", "签约合同", &Letters::Qianyue, "", SignUpdates},
                                             {"GS5123", "上架合同", &Letters::Shangjia, "", SignRevenueShare},
                                             {"KA6554", "出版合同", &Letters::Chuban, "春雨", SignPublication},
                                             {"GE2333", "电视改编", &Letters::TV, "网走", SignTelevision},
                                             {"VSA235", "电影改编", &Letters::Movie, "环宇", SignFilm}}};

// The field serves as the projection of the search, so one function covers both keys; on equal
// values the first row wins. The table has static storage, so the pointer stays valid and callers
// don't own it.
const Contract* ContractWith(std::string_view Contract::*field, std::string_view value) {
    const auto found = std::ranges::find(contracts, value, field);
    return found != contracts.end() ? &*found : nullptr;
}

} // namespace

const Contract* ContractWithCode(std::string_view code) { return ContractWith(&Contract::code, code); }

const Contract* ContractWithTitle(std::string_view title) { return ContractWith(&Contract::title, title); }

} // namespace ink
