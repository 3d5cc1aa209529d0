/*
 * Places a stretched copy of the window template under the scene node "Event2" and later removes
 * it by its clone's name.
 */
#include "day/activities/Move.h"

#include "framework/ui/UIUtil.h"
#include "platform/scene/ComponentCatalog.h"
#include "platform/scene/Scene.h"

namespace ink {

void Move::Describe(TypeBuilder<Move>& type) { type.TemplatePath("Mo", &Move::Mo); }

void Move::CreatMo() {
    Node& window = UIUtil::InstantiateStretched(Mo, *FindInScene("Event2"));
    UIUtil::PanelScale(*window.Find("trans_content"));
}

void Move::CloseMove() { DestroyInScene("Motive(Clone)"); }

} // namespace ink
