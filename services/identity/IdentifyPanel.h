#pragma once

#include "framework/events/EventCenter.h"
#include "framework/panels/PanelBase.h"

namespace ink {

/// The real-name check. The number is tested on the device, and neither it nor the name is kept.
class IdentifyPanel : public PanelBase, public INode {
public:
    static void Describe(TypeBuilder<IdentifyPanel>& type);
    void OnOpenIng() override;
    void OnCloseIng() override;
    void OnHandle(const std::any& /*args*/) override {}

    void OnConfirm();
    void OnClose();

private:
    Handle<Button> btn_confirm;
    Handle<InputField> input_name;
    Handle<InputField> input_num;
    Handle<Button> btn_emptyClose;
};

} // namespace ink
