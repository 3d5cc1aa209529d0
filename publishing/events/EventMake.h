#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace ink {

/// The cards that mark a book's big moments.
enum class BookEventIndex { None = -1, FirstScore, Sale, Summary, Premiere, Award };

/// Opens notices and event cards, both of which stop the clock while they are shown.
class EventMake : public Component {
public:
    static inline Handle<EventMake> S;

    static void Describe(TypeBuilder<EventMake>& type);
    void OnCreate() override { S = this; }

    /// Opens a notice of one page or more; the card `num` opens when the player leaves its last page.
    void CreatTongzhi(std::vector<std::string> pages, BookEventIndex num = BookEventIndex::None);
    void CreatEvent(BookEventIndex index);

private:
    /// The cards' templates, in the order of BookEventIndex.
    std::vector<std::string> Events;
    std::string TongzhiPre;
};

} // namespace ink
