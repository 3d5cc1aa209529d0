#include "day/activities/Jobtoggle.h"

#include "day/activities/LightandStudy.h"
#include "day/activities/TodoWindow.h"
#include "framework/common/CommonUtil.h"
#include "framework/common/PathConstant.h"
#include "framework/pool/ObjectPoolManager.h"
#include "framework/sound/AuditionManage.h"
#include "framework/tables/DataTable.h"
#include "framework/tables/SettingIdConstant.h"
#include "framework/ui/UIUtil.h"
#include "platform/scene/ComponentCatalog.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "progress/bag/SingleAwardView.h"

namespace ink {

void Jobtoggle::Describe(TypeBuilder<Jobtoggle>& type) {
    type.Link("btn", &Jobtoggle::btn)
        .Link("img_bg", &Jobtoggle::img_bg)
        .Link("img_icon", &Jobtoggle::img_icon)
        .Link("Label", &Jobtoggle::txt_name)
        .Link("txt_detail", &Jobtoggle::txt_detail)
        .Link("trans_awardGrid", &Jobtoggle::trans_awardGrid)
        .Link("trans_consumeGrid", &Jobtoggle::trans_consumeGrid);
}

void Jobtoggle::SetLight(const Lights& light) {
    Bind(light);
    activitySetting = DataTable::FindActivitySettingByName(Name);
    // Reset because the row is reused: a study left over from its last use would win in the
    // methods below, which test studySetting first.
    studySetting = nullptr;
}

void Jobtoggle::SetStudy(const Studys& study) {
    Bind(study);
    activitySetting = nullptr;
    studySetting = DataTable::FindStudySettingByName(Name);
}

void Jobtoggle::Bind(const TodoItem& item) {
    // Only a pointer is kept, so the catalogue must not be rebuilt while the row is in use.
    item_ = &item;
    Name = item.Name;
    GetNode().SetName(Name);
}

void Jobtoggle::Init() {
    Clear();
    // Without this, each reuse of the row would add one more handler, and a single click would be
    // handled several times.
    btn->onClick.Clear();
    btn->onClick.Add(*this, [this] { On(); });
    Show();
    SetBg(true);
    ShowAward();
    ShowConsume();
}

void Jobtoggle::OnDisappear() {
    Clear();
    ObjectPoolManager::Instance().DisappearObjectToPool(ObjectPoolSingle::Job, &GetNode(), false);
}

void Jobtoggle::Clear() {
    UIUtil::ClearChildren(*trans_awardGrid, ObjectPoolSingle::SingleAward, false);
    UIUtil::ClearChildren(*trans_consumeGrid, ObjectPoolSingle::SingleConsume, false);
}

void Jobtoggle::On() {
    AuditionManage::PlayClick();
    GetNode().GetAbove<TodoWindow>()->MakeToggle(Name);
}

void Jobtoggle::SetBg(bool grey) { img_bg->SetPicture(grey ? "Main/task_background_out" : "Main/task_background_in"); }

int Jobtoggle::AdMultiplier() const {
    return CommonUtil::ToInt32(studySetting != nullptr ? studySetting->ADMulti : activitySetting->ADMulti);
}

void Jobtoggle::Show() {
    txt_name->SetText(Name);
    txt_detail->SetText(studySetting != nullptr ? studySetting->des : activitySetting->GetDes);
    img_icon->SetPicture(
        PathConstant::ActivityIcon(studySetting != nullptr ? studySetting->uiName : activitySetting->uiName));
}

void Jobtoggle::ShowAward() {
    if (!item_->awardData.empty())
        UIUtil::CreateSingleAward(*trans_awardGrid, item_->awardData.front())->txt_count->SetText("");
}

void Jobtoggle::ShowConsume() {
    // Copied by value, because the price set below belongs to this row alone and must not
    // overwrite the catalogue's base cost, from which CostOfStudy calculates.
    for (AwardData cost : item_->consumeData) {
        if (studySetting != nullptr && cost.awardId == SettingIdConstant::moneyId)
            cost.awardCount = LightandStudy::S->CostOfStudy(item_->Id());
        UIUtil::CreateSingleCosume(*trans_consumeGrid, cost);
    }
}

} // namespace ink
