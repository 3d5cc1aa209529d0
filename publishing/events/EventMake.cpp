/*
 * Compares the game's date with two events every frame and opens notices and event cards. Bevent
 * arms an event and is cleared as it fires, so that a matching hour does not announce it again on
 * each frame. CreatTongzhi passes on the card that is to follow a notice, while CreatEvent puts up
 * a card directly. Days and Moon hold the premiere's date beside a copy of today's.
 */
#include "publishing/events/EventMake.h"

#include "day/clock/Main.h"
#include "framework/sound/AuditionManage.h"
#include "framework/ui/UIUtil.h"
#include "platform/device/Log.h"
#include "platform/scene/ComponentCatalog.h"
#include "publishing/notices/Tong.h"
#include "writing/serial/TheUpdatingBook.h"

namespace ink {
namespace {

constexpr int premiereHour = 0;
constexpr int awardDay = 1;
constexpr int awardHour = 1;

// True for months 1, 4, 7 and 10.
bool OpensAQuarter(int month) { return month % 3 == 1; }

} // namespace

void EventMake::Describe(TypeBuilder<EventMake>& type) {
    type.TemplatePath("Events", &EventMake::Events).TemplatePath("TongzhiPre", &EventMake::TongzhiPre);
}

void EventMake::OnFrame() {
    const int day = Days[currentDate] = Main::Day;
    const int month = Moon[currentDate] = Main::Moon;

    bool& premiere = Armed(BookEventIndex::Premiere);
    if (day == Days[premiereDate] && month == Moon[premiereDate] && Main::S->TimeShow() == premiereHour && premiere) {
        premiere = false;
        AnnouncePremiere();
    }

    bool& award = Armed(BookEventIndex::Award);
    if (day == awardDay && Main::S->TimeShow() == awardHour && award && OpensAQuarter(month)) {
        award = false;
        CreatTongzhi({"今天是季度奖颁发的日子！\n我们快去看看有没有你获得的奖！"}, BookEventIndex::Award);
    }
    // Bevent starts out false, so the award gets armed here, on a frame outside the award hour.
    if (Main::S->time() != awardHour)
        award = true;
}

void EventMake::SchedulePremiere() {
    // The remainder is taken before 1 is added, so the last month of the year leads to month 1 and
    // not to 0.
    Moon[premiereDate] = Main::Moon % Main::monthsPerYear + 1;
    Days[premiereDate] = Main::Day;
    Armed(BookEventIndex::Premiere) = true;
}

void EventMake::AnnouncePremiere() {
    const std::string& film = TheUpdatingBook::S->SaleBook;
    const TheUpdateingBookItem* book = TheUpdatingBook::BookInProgress();
    if (book == nullptr) {
        // Only a warning: any player may finish a book before its film comes out.
        Log::Warning("改编电影上映出错！");
        // These values are no real date, so the premiere cannot match again until SchedulePremiere
        // sets a new one.
        Days[premiereDate] = -1;
        Moon[premiereDate] = 0;
        CreatTongzhi({"很遗憾，因为一些无法描述的原因。原定于今日上映的《" + film + "》的电影撤档了。",
                      "重新上映日期不定，对此带来的不便还请原谅。"});
    } else if (book->Name == film) {
        CreatTongzhi({"《" + film + "》的同名电影已经上映了。\n我们快去看看吧！"}, BookEventIndex::Premiere);
    }
}

void EventMake::CreatTongzhi(std::vector<std::string> pages, BookEventIndex num) {
    AuditionManage::S->Play(Sound::Notice);
    // Notices hang under their own node, so IsCardOpen, which counts the children of "Events",
    // does not see them.
    UIUtil::InstantiateStretched(TongzhiPre, *GetNode().Find("Tongzhis"));
    Tong::S->Chuanru(std::move(pages), num);
}

void EventMake::CreatEvent(BookEventIndex index) {
    // The index is used directly as a position in Events. None is -1, which the cast turns into a
    // huge number, and at() throws.
    UIUtil::InstantiateStretched(Events.at(static_cast<std::size_t>(index)), *GetNode().Find("Events"));
}

bool EventMake::IsCardOpen() const { return GetNode().Find("Events")->ChildCount() > 0; }

} // namespace ink
