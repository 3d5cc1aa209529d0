#include "platform/ui/Painter.h"

#include <vector>

#include "platform/ui/Graphic.h"
#include "platform/ui/Visible.h"

namespace ink {

void PaintScene(Runtime& runtime, Painter& painter) {
    struct Drawn {
        Graphic* graphic;
        Placement placement;
        Rect clip;
    };
    std::vector<Drawn> drawn;
    ForEachVisible(runtime, [&](Node& node, const Placement& placement, const Rect& clip) {
        for (const auto& component : node.Components())
            if (auto* graphic = dynamic_cast<Graphic*>(component.get()); graphic != nullptr && !graphic->IsClear())
                drawn.push_back({graphic, placement, clip});
    });
    // Asked from the top down, so that only a graphic that is drawn anyway is asked whether it hides the canvas.
    auto first = drawn.end();
    while (first != drawn.begin()) {
        --first;
        if (first->clip == wholeCanvas && first->graphic->HidesCanvas(painter, first->placement))
            break;
    }
    for (; first != drawn.end(); ++first) {
        painter.Clip(first->clip);
        first->graphic->Paint(painter, first->placement);
    }
}

} // namespace ink
