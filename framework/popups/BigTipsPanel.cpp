/*
 * Fills a window from its two string arguments; a click on btn_emptyClose closes it through
 * PanelMgr.
 */
#include "framework/popups/BigTipsPanel.h"

#include "framework/common/LanguageUtil.h"
#include "framework/panels/PanelMgr.h"
#include "platform/scene/ComponentCatalog.h"
#include "platform/ui/Button.h"

namespace ink {

void BigTipsPanel::Describe(TypeBuilder<BigTipsPanel>& type) {
    type.Inherit<PanelBase>()
        .Link("txt_label", &BigTipsPanel::txt_label)
        .Link("txt_content", &BigTipsPanel::txt_content)
        .Link("btn_emptyClose", &BigTipsPanel::btn_emptyClose);
}

void BigTipsPanel::Init(const PanelArgs& args) {
    // Both texts are overwritten on each opening, so a missing argument gives an empty string and
    // not the text of the last use.
    str_label = ArgumentAt<std::string>(args, 0);
    str_content = ArgumentAt<std::string>(args, 1);
}

void BigTipsPanel::OnOpenIng() {
    Clear();
    // Must come before PanelBase::OnOpenIng, which reads the style.
    SetPanelStyle(PanelStyle::Scale);
    PanelBase::OnOpenIng();
    LanguageUtil::SetText(*txt_label, str_label);
    LanguageUtil::SetText(*txt_content, str_content);
    addBtnListener(
        btn_emptyClose, [this] { PanelMgr::Instance->ClosePanel(*this); }, true);
}

} // namespace ink
