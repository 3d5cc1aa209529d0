/*
 * Shows a notice page by page and holds the game clock while it is open. Chuanru supplies the
 * pages and shows the first; each press of the button then goes through Clseo, which turns the
 * page or ends the notice.
 */
#include "publishing/notices/Tong.h"

#include "day/clock/Main.h"
#include "framework/sound/AuditionManage.h"
#include "platform/scene/ComponentCatalog.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace ink {

void Tong::Describe(TypeBuilder<Tong>& type) {
    type.Link("tongs", &Tong::tongs).Link("next", &Tong::next).Operation("Clseo", &Tong::Clseo);
}

// Set again in every frame, so the clock stays stopped even if something else starts it meanwhile.
void Tong::OnFrame() { Main::TimeFlow = false; }

void Tong::Chuanru(std::vector<std::string> a, BookEventIndex num) {
    Neirong = std::move(a);
    Es = num;
    ShowPage();
}

void Tong::Clseo() {
    AuditionManage::PlayClick();
    // With two pages, the first press moves index from 0 to 1 and the second ends the notice.
    // Adding to index, not subtracting from the unsigned size, avoids a wrap at zero.
    if (index + 1 < Neirong.size()) {
        ++index;
        ShowPage();
        return;
    }
    GetNode().Destroy();
    // Set before the event is created, so whatever CreatEvent does to the clock stands.
    Main::TimeFlow = true;
    if (Es != BookEventIndex::None)
        EventMake::S->CreatEvent(Es);
}

void Tong::ShowPage() {
    // The bounds check throws on an empty list, so Chuanru needs at least one page.
    tongs->SetText(Neirong.at(index));
    next->Caption()->SetText(index + 1 < Neirong.size() ? "下一页" : "知道了");
}

} // namespace ink
