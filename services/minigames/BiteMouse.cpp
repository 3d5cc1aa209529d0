/*
 * Spawns the mice and keeps the score. Each frame advances a counter, and when a full interval has
 * passed one to three mice are created as children of free holes picked at random. A mouse that is
 * hit calls back to add a point.
 */
#include "services/minigames/BiteMouse.h"

#include "framework/ui/UIUtil.h"
#include "platform/device/Device.h"
#include "platform/scene/ComponentCatalog.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TemplateName.h"
#include "platform/ui/Label.h"

namespace ink {
namespace {

const TemplateName gameTemplate{"SmallGame/BiteMouse"};
const TemplateName mouseTemplate{"SmallGame/img_mouse"};

} // namespace

void BiteMouse::Open() { UIUtil::InstantiateStretched(gameTemplate, *FindInScene("Event2")); }

void BiteMouse::Describe(TypeBuilder<BiteMouse>& type) {
    type.Link("txt_score", &BiteMouse::txt_score).Links("mousePlaceList", &BiteMouse::mousePlaceList);
}

void BiteMouse::OnFrame() {
    if (++timer < FramesIn(theTime))
        return;
    timer = 0;
    Spawn();
}

void BiteMouse::Score() { txt_score->SetText("计分板：" + std::to_string(++score)); }

void BiteMouse::Spawn() {
    constexpr int mostAtOnce = 3;
    std::vector<Handle<Node>> freeHoles = mousePlaceList;
    std::erase_if(freeHoles, [](const Handle<Node>& hole) { return hole->ChildCount() > 0; });
    // RandomInt leaves out its upper bound, hence the + 1. Fewer mice appear when the free holes
    // run out.
    for (int mice = RandomInt(1, mostAtOnce + 1); mice > 0 && !freeHoles.empty(); --mice) {
        const Handle<Node> hole = RandomEntry(freeHoles);
        // Taking the hole off the list keeps two mice of one spawn from sharing it.
        std::erase(freeHoles, hole);
        Instantiate(mouseTemplate, *hole);
    }
}

} // namespace ink
