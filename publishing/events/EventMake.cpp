#include "publishing/events/EventMake.h"

#include "framework/sound/AuditionManage.h"
#include "framework/ui/UIUtil.h"
#include "platform/scene/ComponentCatalog.h"
#include "publishing/notices/Tong.h"

namespace ink {

void EventMake::Describe(TypeBuilder<EventMake>& type) {
    type.TemplatePath("Events", &EventMake::Events).TemplatePath("TongzhiPre", &EventMake::TongzhiPre);
}

void EventMake::CreatTongzhi(std::vector<std::string> pages, BookEventIndex num) {
    AuditionManage::S->Play(Sound::Notice);
    UIUtil::InstantiateStretched(TongzhiPre, *GetNode().Find("Tongzhis"));
    Tong::S->Chuanru(std::move(pages), num);
}

void EventMake::CreatEvent(BookEventIndex index) {
    UIUtil::InstantiateStretched(Events.at(static_cast<std::size_t>(index)), *GetNode().Find("Events"));
}

} // namespace ink
