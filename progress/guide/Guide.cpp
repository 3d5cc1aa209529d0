/*
 * Loads the hint pages at creation, refusing a table shorter than Guides, and then shows each hint
 * once, with the flags in Guides deciding whether a request still counts.
 */
#include "progress/guide/Guide.h"

#include "framework/tables/TextResource.h"
#include "publishing/events/EventMake.h"

namespace ink {

void Guide::OnCreate() {
    S = this;
    A.ListGuide = ReadTextResource<decltype(A.ListGuide)>("Gui");
    if (A.ListGuide.size() < Guides.size())
        throw FatalError("the text resource Gui has too few hints");
}

void Guide::GuideCharge(int num) {
    const auto hint = static_cast<std::size_t>(num);
    if (Guides.at(hint) != 0)
        return;
    Guides[hint] = 1;
    EventMake::S->CreatTongzhi(A.ListGuide[hint]);
}

} // namespace ink
