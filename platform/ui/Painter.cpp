#include "platform/ui/Painter.h"

#include "platform/ui/Graphic.h"
#include "platform/ui/Visible.h"

namespace ink {

void PaintScene(Runtime& runtime, Painter& painter) {
    ForEachVisible(runtime, [&](Node& node, const Placement& placement, const Rect& clip) {
        for (const auto& component : node.Components()) {
            if (auto* graphic = dynamic_cast<Graphic*>(component.get()); graphic != nullptr && !graphic->IsClear()) {
                painter.Clip(clip);
                graphic->Paint(painter, placement);
            }
        }
    });
}

} // namespace ink
