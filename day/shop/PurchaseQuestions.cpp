/*
 * Opens the shop's two purchase questions and ties their confirm buttons to BuyWinOpen.
 */
#include "day/shop/BuyWinOpen.h"
#include "day/shop/SingleHouseBuyView.h"
#include "framework/confirm/Event.h"
#include "platform/ui/Button.h"

namespace ink::Old {

void Event::BuyHouseAsk(const std::string& tex, const std::string& button, bool pause, SingleHouseBuyView& row) {
    CreatEvent(tex, button, pause);
    // Captures a handle, as the row may be gone when the answer comes; BuyHouseconfirm tests it.
    Confirm()->onClick.Add(*this, [asked = Handle(&row)] { BuyWinOpen::S->BuyHouseconfirm(asked); });
}

void Event::BuyJiajuAsk(const std::string& tex, const std::string& button, bool pause, const std::string& name,
                        int settingId) {
    CreatEvent(tex, button, pause);
    // The name is captured by copy because the reference may not outlive this call.
    Confirm()->onClick.Add(*this, [name, settingId] { BuyWinOpen::S->BuyJiajuConfirm(name, settingId); });
}

} // namespace ink::Old
