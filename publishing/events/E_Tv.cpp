/*
 * Fills the summary card once, on its first frame, from the author's figures and the list in
 * FinshBook, then enters the author's fans as a high score. Messages holds the labels, matched by
 * position to the texts built here. Close removes the card and leaves a notice that play may go on
 * without further scores.
 */
#include "publishing/events/E_Tv.h"

#include <algorithm>
#include <array>

#include "day/author/Role.h"
#include "day/clock/Main.h"
#include "framework/confirm/Event.h"
#include "platform/base/Numbers.h"
#include "platform/scene/ComponentCatalog.h"
#include "platform/ui/Label.h"
#include "publishing/events/EventMake.h"
#include "publishing/finished/FinshBook.h"

namespace ink {
namespace {

// The member pointer picks the figure, so the int Award and the 64-bit Chuban and Piaofang share
// one loop. An empty list gives 0.
template <class Figure> std::int64_t SumOverFinishedBooks(Figure FinshedBooks::*figure) {
    std::int64_t sum = 0;
    for (const FinshedBooks& book : FinshBook::S->F_books)
        sum = SaturatingAdd(sum, book.*figure);
    return sum;
}

} // namespace

void E_Tv::Describe(TypeBuilder<E_Tv>& type) {
    type.Links("Messages", &E_Tv::Messages).Operation("Close", &E_Tv::Close);
}

void E_Tv::OnFirstFrame() {
    // The order here must match the order in which the labels are linked to Messages. With fewer
    // labels than texts, at() throws.
    const std::array texts{Role::Name,
                           Mingqi(Role::Fans) + "的作者",
                           Old::Event::NumShow(TruncateToInt64(Role::Fans)),
                           Old::Event::NumShow(Main::Money()),
                           std::to_string(FinshBook::S->F_books.size()),
                           Dai(),
                           JiangNum(),
                           SaleNum(),
                           PiaoNum()};
    for (std::size_t i = 0; i < texts.size(); ++i)
        Messages.at(i)->SetText(texts[i]);
    FinshBook::SaveScoer({Role::Name, TruncateToInt(Role::Fans)});
}

void E_Tv::Close() {
    GetNode().Destroy();
    EventMake::S->CreatTongzhi({"您的高分已经记录下来了。", "您可以继续游戏，但是分数不再保存。"});
}

std::string E_Tv::Mingqi(double num) {
    constexpr std::array<std::pair<double, const char*>, 5> ladder{{{1'000'000, "家喻户晓"},
                                                                    {100'000, "大名鼎鼎"},
                                                                    {10'000, "声名鹊起"},
                                                                    {1'000, "小有名气"},
                                                                    {100, "名不见经传"}}};
    // The ladder runs downwards and its bounds are exclusive: 100,000 fans are not above 100,000
    // and get the word for 10,000, while 100 fans or fewer fall through to the last word.
    for (const auto& [fans, word] : ladder)
        if (num > fans)
            return word;
    return "默默无闻";
}

std::string E_Tv::Dai() {
    const std::vector<FinshedBooks>& books = FinshBook::S->F_books;
    // Without this check max_element would return the end iterator, which must not be
    // dereferenced.
    if (books.empty())
        return "没有代表作";
    return "《" + std::ranges::max_element(books, {}, &FinshedBooks::Money)->Name + "》";
}

std::string E_Tv::JiangNum() { return std::to_string(SumOverFinishedBooks(&FinshedBooks::Award)); }

std::string E_Tv::SaleNum() { return Old::Event::NumShow(SumOverFinishedBooks(&FinshedBooks::Chuban)); }

std::string E_Tv::PiaoNum() { return Old::Event::NumShow(SumOverFinishedBooks(&FinshedBooks::Piaofang)); }

} // namespace ink
