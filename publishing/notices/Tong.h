#pragma once

#include <string>
#include <vector>

#include "publishing/events/EventMake.h"

namespace ink {

/// One open notice: pages that the player turns with its only button, and perhaps an event card after the last.
class Tong : public Component {
public:
    /// The notice created last.
    static inline Handle<Tong> S;

    static void Describe(TypeBuilder<Tong>& type);
    void OnCreate() override { S = this; }
    void OnFrame() override;

    void Chuanru(std::vector<std::string> a, BookEventIndex num);
    /// The button: the next page, or the end of the notice.
    void Clseo();

private:
    void ShowPage();

    std::vector<std::string> Neirong;
    Handle<Label> tongs;
    Handle<Button> next;
    std::size_t index = 0;
    BookEventIndex Es = BookEventIndex::None;
};

} // namespace ink
