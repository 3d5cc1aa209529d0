/*
 * Fills one row of the strategy list from the Celus that Init stored, so Init has to run before
 * OnOpenIng.
 */
#include "writing/strategies/SingleCelue.h"

#include "platform/scene/ComponentCatalog.h"
#include "platform/ui/Label.h"

namespace ink {

void SingleCelue::Describe(TypeBuilder<SingleCelue>& type) {
    type.Link("Theme1", &SingleCelue::Theme1)
        .Link("Theme2", &SingleCelue::Theme2)
        .Link("Name", &SingleCelue::Name)
        .Link("Des", &SingleCelue::Des);
}

void SingleCelue::OnOpenIng() {
    Theme1->SetText(tempC.T1);
    Theme2->SetText(tempC.T2);
    Name->SetText(tempC.Name);
    // Keywords and name appear regardless; only the effect stays hidden until discovery.
    Des->SetText(tempC.N1 ? tempC.Des : "这两个策略的组合效果还不知道");
}

} // namespace ink
