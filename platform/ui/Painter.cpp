#include "platform/ui/Painter.h"

#include <vector>

#include "platform/ui/Graphic.h"
#include "platform/ui/Visible.h"

namespace ink {
namespace {

/// A graphic draws within its node's rectangle and its clip, but for the edges of its glyphs, which may stand out a
/// little: one that reaches this near to the edge of a hidden part is drawn. Beyond the canvas nothing is seen.
constexpr float glyphOverhang = 2;

bool Encloses(const Rect& outer, const Rect& inner) {
    if (outer == wholeCanvas)
        return true;
    return !outer.IsEmpty() && inner.x >= outer.x + glyphOverhang && inner.y >= outer.y + glyphOverhang &&
           inner.Right() <= outer.Right() - glyphOverhang && inner.Bottom() <= outer.Bottom() - glyphOverhang;
}

} // namespace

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
    // Asked from the top down, so that only a graphic that is drawn anyway is asked what it hides.
    auto cover = drawn.end();
    Rect hidden;
    while (cover != drawn.begin() && hidden.IsEmpty()) {
        --cover;
        if (cover->clip == wholeCanvas)
            hidden = cover->graphic->HiddenPart(painter, cover->placement);
    }
    for (auto each = drawn.begin(); each != drawn.end(); ++each) {
        if (each < cover && Encloses(hidden, each->placement.OnCanvas().Intersection(each->clip)))
            continue;
        painter.Clip(each->clip);
        each->graphic->Paint(painter, each->placement);
    }
}

} // namespace ink
