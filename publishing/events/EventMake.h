#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/TemplateName.h"

namespace ink {

/// The cards that mark a book's big moments.
enum class BookEventIndex { None = -1, FirstScore, Sale, Summary, Premiere, Award };

/// Opens notices and event cards, both of which stop the clock while they are shown, and watches the calendar for the
/// two events that have a date: the film premiere and the quarterly award.
class EventMake : public Component {
public:
    static inline Handle<EventMake> S;

    static void Describe(TypeBuilder<EventMake>& type);
    void OnCreate() override { S = this; }
    void OnFrame() override;

    /// Opens a notice of one page or more; the card `num` opens when the player leaves its last page.
    void CreatTongzhi(std::vector<std::string> pages, BookEventIndex num = BookEventIndex::None);
    void CreatEvent(BookEventIndex index);
    bool IsCardOpen() const;
    /// Arms the premiere for this day of next month.
    void SchedulePremiere();

    /// The entries of Days and Moon; entry 0 means nothing, but saves carry it.
    static constexpr std::size_t premiereDate = 1;
    static constexpr std::size_t currentDate = 2;

    /// Which events are armed, by BookEventIndex.
    std::array<bool, 5> Bevent{};
    std::array<int, 3> Days{-1, -1, 0};
    std::array<int, 3> Moon{-1, -1, 0};

private:
    bool& Armed(BookEventIndex event) { return Bevent.at(static_cast<std::size_t>(event)); }
    void AnnouncePremiere();

    /// The cards' templates, in the order of BookEventIndex.
    std::vector<TemplateName> Events;
    TemplateName TongzhiPre;
};

} // namespace ink
