#pragma once

#include <functional>
#include <string>

#include "framework/popups/EmptyClosePanel.h"

namespace ink {

struct HintData {
    std::function<void()> okCallBack;
    std::function<void()> cancelCallBack;
    std::string content;
    std::string str_cancelBtn;
    std::string str_okBtn;
};

/// A question with two buttons. Game time stands still while it is open.
class CommonHintPanel : public EmptyClosePanel {
public:
    static void Describe(TypeBuilder<CommonHintPanel>& type);
    void Init(const PanelArgs& args) override;
    void OnOpenIng() override;
    void OnCloseIng() override;

    void OnOkClick() { Answer(hintData.okCallBack); }
    void OnCancelClick() { Answer(hintData.cancelCallBack); }

private:
    void Answer(const std::function<void()>& callBack);

    HintData hintData;
    Handle<Button> btn_ok;
    Handle<Button> btn_cancel;
    Handle<Label> txt_content;
};

/// The same question with a template of its own, for the alarm clock.
class ForceHintPanel : public CommonHintPanel {
public:
    static void Describe(TypeBuilder<ForceHintPanel>& type);
};

} // namespace ink
