/*
 * Finds a window's content box and plays its opening tween; subclasses must set the style before
 * they call OnOpenIng here, which reads it.
 */
#include "framework/panels/PanelBase.h"

#include "platform/scene/ComponentCatalog.h"

namespace ink {

void PanelBase::Describe(TypeBuilder<PanelBase>& type) {
    type.Field([](PanelBase& panel, FieldBinder&) { panel.trans_content = panel.GetNode().Find("trans_content"); })
        .OptionalLink("trans_content", &PanelBase::trans_content);
}

void PanelBase::OnOpenIng() {
    if (trans_content)
        UIUtil::PanelScale(*trans_content, tanChuangStyle);
}

} // namespace ink
