/*
 * Fills a book's card from one of two sources, the live serial or the saved message of a finished
 * book. Init notes which one it is, and OnOpenIng shows the income block that goes with it and
 * runs ShowCurrent or ShowFinished. Both hand their values to the same helpers for the head, the
 * badges, the publication and the television deal, where an empty optional stands for a deal that
 * was never made. The offline income of a finished book arrives through a callback, which first
 * checks that the card still shows that book.
 */
#include "publishing/works/SingleBookIntroView.h"

#include <fmt/format.h>

#include "RoleInfo.pb.h"
#include "day/author/RoleManager.h"
#include "framework/pool/PooledHandle.h"
#include "platform/base/Numbers.h"
#include "platform/scene/ComponentCatalog.h"
#include "platform/ui/Label.h"
#include "save/record/RoleDataModel.h"
#include "writing/catalogue/BookCover.h"
#include "writing/serial/TheUpdatingBook.h"

namespace ink {
namespace {

using Item = TheUpdateingBookItem;

// Shared by the placeholder and the final text in AskForOfflineIncome, so that only the figure
// changes when the answer comes.
constexpr const char* offlineCaption = "连载累计订阅收益:";
constexpr const char* totalCaption = "完本订阅累计收益：";

// The value is worked out before the condition is tested, so the argument must be valid even where
// the condition is false. IncomeOf meets this by giving 0 for a missing entry.
template <class T> std::optional<T> If(bool condition, T value) {
    return condition ? std::optional(std::move(value)) : std::nullopt;
}

// The saved list may be shorter than the enum: a source with index 3 in a list of three entries
// gives 0 instead of reading past the end.
std::int64_t IncomeOf(const RoleData::FinishBookData& book, Item::Income source) {
    const int index = static_cast<int>(source);
    return index < book.shourus_size() ? book.shourus(index) : 0;
}

// The figure's node is switched on as well as off, because a card that is used again may have had
// it hidden for the book before.
void ShowDeal(Label& description, const std::string& descriptionText, Label& figure, const std::string& figureText) {
    description.SetText(descriptionText);
    figure.SetText(figureText);
    figure.GetNode().SetActive(!figureText.empty());
}

} // namespace

void SingleBookIntroView::Describe(TypeBuilder<SingleBookIntroView>& type) {
    type.Link("cover", &SingleBookIntroView::cover)
        .Link("txt_bookName", &SingleBookIntroView::txt_bookName)
        .Link("txt_bookNet", &SingleBookIntroView::txt_bookNet)
        .Link("txt_bookThemeAndType", &SingleBookIntroView::txt_bookThemeAndType)
        .Link("txt_chapter", &SingleBookIntroView::txt_chapter)
        .Link("txt_jiangCount", &SingleBookIntroView::txt_jiangCount)
        .Link("txt_bookRank", &SingleBookIntroView::txt_bookRank)
        .Link("trans_yiQianYue", &SingleBookIntroView::trans_yiQianYue)
        .Link("trans_yiShangJia", &SingleBookIntroView::trans_yiShangJia)
        .Link("trans_shouRu", &SingleBookIntroView::trans_shouRu)
        .Link("trans_finishShouRu", &SingleBookIntroView::trans_finishShouRu)
        .Link("txt_forChapterDingYueMoney", &SingleBookIntroView::txt_forChapterDingYueMoney)
        .Link("txt_totalDingYueMoney", &SingleBookIntroView::txt_totalDingYueMoney)
        .Link("txt_finishBookDingYue", &SingleBookIntroView::txt_finishBookDingYue)
        .Link("txt_offlineDingYueMoney", &SingleBookIntroView::txt_offlineDingYueMoney)
        .Link("txt_finishBooktotalDingYueMoney", &SingleBookIntroView::txt_finishBooktotalDingYueMoney)
        .Link("txt_saleDes", &SingleBookIntroView::txt_saleDes)
        .Link("txt_saleMoney", &SingleBookIntroView::txt_saleMoney)
        .Link("txt_TVDes", &SingleBookIntroView::txt_TVDes)
        .Link("txt_TVMoney", &SingleBookIntroView::txt_TVMoney)
        .Link("txt_MovieDes", &SingleBookIntroView::txt_MovieDes)
        .Link("txt_MovieTime", &SingleBookIntroView::txt_MovieTime);
}

// The second argument is read only for a finished book, so the book in progress can be passed as
// `{true}` alone. Each call makes a new copy of the finished book, and the address of that copy
// later tells one showing of the card from another.
void SingleBookIntroView::Init(const PanelArgs& args) {
    isCurrentBook = ArgumentAt<bool>(args, 0);
    if (!isCurrentBook)
        finishedBook = std::make_shared<RoleData::FinishBookData>(ArgumentAt<RoleData::FinishBookData>(args, 1));
}

// Needs Init to have run: the branch for a finished book dereferences the copy that was made
// there.
void SingleBookIntroView::OnOpenIng() {
    trans_shouRu->SetActive(isCurrentBook);
    trans_finishShouRu->SetActive(!isCurrentBook);
    if (isCurrentBook)
        ShowCurrent(TheUpdatingBook::CurrentBook());
    else
        ShowFinished(*finishedBook);
}

void SingleBookIntroView::ShowCurrent(const Item& book) {
    using enum ContractState;
    // The last place that still counts as being on the list; a larger number is shown as unlisted.
    constexpr double lastListedRank = 20;
    constexpr double screeningDays = 10;
    ShowHead(book.Name, book.Net, book.Typetext, book.Themetext, book.Jiang);
    // The two badges exclude each other. The first needs Sign2 to be None, so while Sign2 is in
    // some state other than None or Signed, neither is shown.
    ShowBadges(book.Sign1 == Signed && book.Sign2 == None, book.Sign2 == Signed);
    txt_chapter->SetText("连载中");
    // The comparison uses the fraction, and the text drops it: 19.7 shows as NO.19 and 20 as
    // NO.20, while 20.4 is already unlisted.
    txt_bookRank->SetText(book.Rank > lastListedRank ? "书榜：未入榜"
                                                     : fmt::format("书榜：NO.{}", TruncateToInt(book.Rank)));
    txt_forChapterDingYueMoney->SetText(
        fmt::format("上章订阅收入：{}", RoleDataModel::Instance().GetBookData().forechapterdingyueshouru()));
    txt_totalDingYueMoney->SetText(fmt::format("连载累计订阅收益：{}", book.Shourus[Item::RevenueShare]));

    ShowPublication(book.Name, If(book.Sign3 == Signed, book.Shourus[Item::CopiesSold]));
    // For a serial the card says only that there is income, whereas ShowFinished gives the amount.
    ShowTelevision(book.Name, If<std::string>(book.Sign4 == Signed, "有收入"));
    // The card of a book in progress knows a film only while it is in the cinemas. Its box office, also after the
    // screening, is on the badge of the serial.
    const double screening = book.Xiaoshou[Item::Screening];
    // The days left are the screening value times ten, rounded: 0.34 gives 3.4 and so 3 days. The
    // lower bound of 0 keeps a negative value from showing as negative days.
    if (book.Sign5 == Released && screening != Item::none)
        ShowDeal(*txt_MovieDes, "<" + book.Name + ">电影正在上映：", *txt_MovieTime,
                 fmt::format("距离下映还有{}天", std::max(0, RoundToInt(screening * screeningDays))));
    else
        ShowDeal(*txt_MovieDes, "未拍电影", *txt_MovieTime, "");
}

// Contracts are plain flags in the saved message, not states as in the serial. The rank is shown
// just as it was stored, without the prefix and the limit that ShowCurrent applies.
void SingleBookIntroView::ShowFinished(const RoleData::FinishBookData& book) {
    ShowHead(book.bookname(), book.net(), book.typename_(), book.themename(), book.awardcount());
    ShowBadges(book.ifqianyue() && !book.ifshangjia(), book.ifshangjia());
    txt_chapter->SetText("章节·已完结");
    txt_bookRank->SetText(book.rank());
    txt_finishBookDingYue->SetText(fmt::format("小说订阅累计收益：{}", IncomeOf(book, Item::RevenueShare)));
    // Works on the member `finishedBook` and not on the parameter, so the two must be the same
    // book, as they are when OnOpenIng calls.
    AskForOfflineIncome();

    ShowPublication(book.bookname(), If(book.ifchuban(), IncomeOf(book, Item::CopiesSold)));
    ShowTelevision(book.bookname(), If(book.iftv(), fmt::format("IP授权金：{}", IncomeOf(book, Item::TvFee))));
    ShowPastFilm(book.bookname(), If(book.ifmovie(), IncomeOf(book, Item::BoxOffice)));
}

// The cover takes the type before the theme, while the label puts the theme first; both are
// strings, so swapped arguments would still compile.
void SingleBookIntroView::ShowHead(const std::string& name, const std::string& site, const std::string& typeName,
                                   const std::string& themeName, int awards) {
    txt_bookName->SetText("《" + name + "》");
    txt_bookNet->SetText(site);
    cover->Show(typeName, themeName);
    txt_bookThemeAndType->SetText(themeName + "·" + typeName);
    txt_jiangCount->SetText(fmt::format("获奖次数：{}次", awards));
}

// Both callers work out the flags so that at most one of them is true.
void SingleBookIntroView::ShowBadges(bool isSigned, bool isOnSale) {
    trans_yiQianYue->SetActive(isSigned);
    trans_yiShangJia->SetActive(isOnSale);
}

// What counts is whether there is a figure, not how large it is: a published book with 0 copies
// sold still shows as published, with a count of 0.
void SingleBookIntroView::ShowPublication(const std::string& name, std::optional<std::int64_t> copies) {
    if (copies)
        ShowDeal(*txt_saleDes, "<" + name + ">第一册 已出版", *txt_saleMoney, fmt::format("销售册数：{}", *copies));
    else
        ShowDeal(*txt_saleDes, "未出版", *txt_saleMoney, "");
}

// Takes finished text instead of a number, since the serial passes a fixed phrase and a finished
// book passes a formatted fee.
void SingleBookIntroView::ShowTelevision(const std::string& name, const std::optional<std::string>& income) {
    ShowDeal(*txt_TVDes, income ? "<" + name + ">电视剧正在热播" : "未拍电视", *txt_TVMoney, income.value_or(""));
}

// Used for finished books only; a serial's film has a countdown instead, which ShowCurrent writes
// itself.
void SingleBookIntroView::ShowPastFilm(const std::string& name, std::optional<std::int64_t> boxOffice) {
    if (boxOffice)
        ShowDeal(*txt_MovieDes, "<" + name + ">电影已下映：", *txt_MovieTime,
                 fmt::format("历史票房收入：{}", *boxOffice));
    else
        ShowDeal(*txt_MovieDes, "未拍电影", *txt_MovieTime, "");
}

void SingleBookIntroView::AskForOfflineIncome() {
    // The dashes replace whatever an earlier book left on the card. They are written before the
    // request, so they can never overwrite its answer.
    txt_offlineDingYueMoney->SetText(fmt::format("{}--", offlineCaption));
    txt_finishBooktotalDingYueMoney->SetText(fmt::format("{}--", totalCaption));
    // The callback shares ownership of the book, so the data outlives a cleared card. It also
    // keeps the address from being used again, which makes the comparison of pointers below
    // reliable: even the same book shown anew is a different copy, with a request of its own.
    const auto show = [card = PooledHandle(this), book = finishedBook](std::int64_t earned) {
        // By the time that the server answers, the card may have been given another book.
        if (!card || card->finishedBook != book)
            return;
        // Offline income is added to what the record already holds: 500 earned and 1200 stored
        // show as 1700. A sum too large for 64 bits stops at the limit instead of overflowing.
        const std::int64_t total = SaturatingAdd(earned, IncomeOf(*book, Item::RevenueShare));
        card->txt_offlineDingYueMoney->SetText(fmt::format("{}{}", offlineCaption, earned));
        card->txt_finishBooktotalDingYueMoney->SetText(fmt::format("{}{}", totalCaption, total));
    };
    RoleManager::Instance().CalcOfflineTotalDingYueMoney(show, *finishedBook);
}

} // namespace ink
