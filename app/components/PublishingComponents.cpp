#include "app/components/GameComponents.h"
#include "publishing/events/EventMake.h"
#include "publishing/notices/MessageText.h"
#include "publishing/notices/Tong.h"
#include "publishing/notices/Tongzhi.h"

namespace ink {

void AddPublishingComponents([[maybe_unused]] ComponentCatalog& components) {
    components.Add<EventMake>("EventMake");
    components.Add<MessageText>("MessageText");
    components.Add<Tong>("Tong");
    components.Add<Tongzhi>("Tongzhi");
}

} // namespace ink
