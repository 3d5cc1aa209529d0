#pragma once

#include "framework/panels/PanelBase.h"

namespace ink {

/// Shows what the finished books have earned since the last collection, and collects it. The clock runs on behind it.
class OfflineEarnGetPanel : public PanelBase {
public:
    static void Describe(TypeBuilder<OfflineEarnGetPanel>& type);
    void OnOpenIng() override;

    /// Closes at once; the money comes when the server has answered.
    void OnGetOfflineAward();

private:
    Handle<Label> txt_totalEarnDes, txt_totalEarnMoney;
    Handle<Button> btn_getAward, btn_emptyClose, btn_close;
};

} // namespace ink
