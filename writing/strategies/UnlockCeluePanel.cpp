/*
 * Lists the discovered strategies, one pooled row each, rebuilt on each opening from the current
 * state of TheUpdatingBook.
 */
#include "writing/strategies/UnlockCeluePanel.h"

#include "framework/panels/PanelMgr.h"
#include "platform/scene/ComponentCatalog.h"
#include "platform/ui/Button.h"
#include "writing/strategies/CCC.h"
#include "writing/strategies/SingleCelue.h"

namespace ink {

void UnlockCeluePanel::Describe(TypeBuilder<UnlockCeluePanel>& type) {
    type.Inherit<PanelBase>()
        .Link("trans_grid", &UnlockCeluePanel::trans_grid)
        .Link("noStrategies", &UnlockCeluePanel::noStrategies)
        .Link("emptyClose", &UnlockCeluePanel::emptyClose)
        .Link("xxxx", &UnlockCeluePanel::xxxx);
}

void UnlockCeluePanel::OnOpenIng() {
    // Removes the rows of an earlier opening, which would otherwise appear twice.
    Clear();
    PanelBase::OnOpenIng();
    for (const Celus& strategy : CCC::KnownStrategies())
        if (strategy.N1)
            PanelMgr::Instance->OpenSingle<SingleCelue>(ObjectPoolSingle::SingleCelue, trans_grid, {strategy});
    // Counts the grid's children, so the grid must hold nothing but rows, or the empty notice
    // would stay hidden.
    noStrategies->SetActive(trans_grid->ChildCount() == 0);
    // Both buttons close the panel in the same way.
    for (const Handle<Button>& button : {emptyClose, xxxx})
        addBtnListener(
            button, [this] { PanelMgr::Instance->ClosePanel(*this); }, false);
}

void UnlockCeluePanel::Clear() { PanelMgr::Instance->CloseAllSingle(*trans_grid); }

} // namespace ink
