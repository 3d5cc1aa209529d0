/*
 * Carries the state of a sex toggle into Role::Sex, and answers taps on a blocked one with a
 * notice.
 */
#include "day/title/ToggleSex.h"

#include "day/author/Role.h"
#include "framework/common/CommonUtil.h"
#include "framework/panels/PanelMgr.h"
#include "framework/sound/AuditionManage.h"
#include "platform/scene/ComponentCatalog.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"

namespace ink {

void ToggleSex::Describe(TypeBuilder<ToggleSex>& type) { type.OptionalLink("btn_Block", &ToggleSex::btn_Block); }

void ToggleSex::OnFirstFrame() {
    GetNode().Get<Toggle>()->onChange.Add(*this, [this](bool value) { On(value); });
    if (btn_Block)
        btn_Block->onClick.Add(*this, Block);
}

// A node named "2" stores 2 when switched on and 0 when switched off, so the name must be a
// number.
void ToggleSex::On(bool value) const { Role::Sex = value ? CommonUtil::ToInt32(GetNode().Name()) : 0; }

void ToggleSex::Block() {
    AuditionManage::PlayClick();
    PanelMgr::Instance->OpenFloatWindow("暂时不可选择女性");
}

} // namespace ink
