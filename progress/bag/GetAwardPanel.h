#pragma once

#include <string>
#include <vector>

#include "framework/panels/PanelBase.h"
#include "platform/scene/TemplateName.h"

namespace ink {

/// Shows several rewards that were received at once, and stops game time while it does.
/// It is opened with an AwardType and a std::vector<AwardData>; only items are shown.
class GetAwardPanel : public PanelBase {
public:
    static void Describe(TypeBuilder<GetAwardPanel>& type);

    void Init(const PanelArgs& args) override;
    void OnOpenIng() override;
    void OnCloseIng() override;
    void Clear() override;

    void InitShow();
    void Close();

private:
    Handle<Node> trs_grid, obj_empty;
    Handle<Button> btn_close, btn_emptyClose;
    TemplateName pre_itemView;
    AwardType curAwardType = AwardType::None;
    std::vector<AwardData> awardList;
};

} // namespace ink
