/*
 * Puts a group key on a card under the lasting root; the card stays until its close button
 * destroys it, and the call reports success.
 */
#include "platform/device/Activity.h"

#include "platform/scene/Runtime.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace ink {

bool LocalActivity::JoinQQGroup(const std::string& groupKey) {
    Node& card = Instantiate(cardTemplate_, Runtime::Current().GetTree().LastingRoot());
    card.Find<Label>("GroupKey")->SetText(groupKey);
    card.Find<Button>("CloseCard")->onClick.Add(card, [&card] { card.Destroy(); });
    return true;
}

} // namespace ink
