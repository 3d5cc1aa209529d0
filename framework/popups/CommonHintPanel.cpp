/*
 * Asks a question with the captions and callbacks held in a HintData, and closes after either
 * button. OnOpenIng raises PanelMgr's count of pages that block game time and OnCloseIng lowers
 * it, so each opening needs exactly one close.
 */
#include "framework/popups/CommonHintPanel.h"

#include "framework/common/LanguageUtil.h"
#include "framework/panels/PanelMgr.h"
#include "platform/scene/ComponentCatalog.h"
#include "platform/ui/Button.h"

namespace ink {

void CommonHintPanel::Describe(TypeBuilder<CommonHintPanel>& type) {
    type.Inherit<EmptyClosePanel>()
        .Link("btn_ok", &CommonHintPanel::btn_ok)
        .Link("btn_cancel", &CommonHintPanel::btn_cancel)
        .Link("txt_content", &CommonHintPanel::txt_content);
}

// A missing argument gives an empty HintData: no callbacks and the default captions.
void CommonHintPanel::Init(const PanelArgs& args) { hintData = ArgumentAt<HintData>(args, 0); }

void CommonHintPanel::OnOpenIng() {
    EmptyClosePanel::OnOpenIng();
    PanelMgr::Instance->AddBlockTimeFlowCount();
    addBtnListener(
        btn_ok, [this] { OnOkClick(); }, true);
    addBtnListener(
        btn_cancel, [this] { OnCancelClick(); }, true);
    LanguageUtil::SetText(*txt_content, hintData.content);
    LanguageUtil::SetText(*btn_ok->Caption(), hintData.str_okBtn.empty() ? "确定" : hintData.str_okBtn);
    LanguageUtil::SetText(*btn_cancel->Caption(), hintData.str_cancelBtn.empty() ? "取消" : hintData.str_cancelBtn);
}

void CommonHintPanel::OnCloseIng() { PanelMgr::Instance->DecreaseBlockTimeFlowCount(); }

void CommonHintPanel::Answer(const std::function<void()>& callBack) {
    if (callBack)
        Guarded(callBack);
    // The panel goes back to the pool only after the callback, so a hint that the callback opens
    // is given another object.
    PanelMgr::Instance->ClosePanel(*this);
}

void ForceHintPanel::Describe(TypeBuilder<ForceHintPanel>& type) { type.Inherit<CommonHintPanel>(); }

} // namespace ink
