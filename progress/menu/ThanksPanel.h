#pragma once

#include "framework/panels/PanelBase.h"

namespace ink {

/// The thanks. Game time stands still while they are open.
class ThanksPanel : public PanelBase {
public:
    static void Describe(TypeBuilder<ThanksPanel>& type);
    void Init(const PanelArgs& args) override;
    void OnOpenIng() override;
    void OnCloseIng() override;

private:
    Handle<Button> btn_emptyClose, btn_close;
    Handle<ScrollView> trans_Scroll;
};

} // namespace ink
