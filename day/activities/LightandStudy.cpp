/*
 * Takes the to-do list from selection to start. OnCreate fills the catalogue, OnSingleClick turns
 * a name into the selected item, and CreatWorking or Double checks that selection before opening
 * the progress overlay or asking for an ad. The overlay receives Finish as a callback, which reads
 * the selection, StudyCost and Beishu as they stand when it runs. Those members therefore link the
 * two steps and must keep their values in between.
 */
#include "day/activities/LightandStudy.h"

#include <algorithm>

#include "RoleInfo.pb.h"
#include "day/activities/ActivityRules.h"
#include "day/activities/TodoWindow.h"
#include "day/activities/WorkingOverlay.h"
#include "day/author/Role.h"
#include "day/clock/Main.h"
#include "day/house/HouseManage.h"
#include "framework/panels/PanelMgr.h"
#include "framework/tables/DataTable.h"
#include "framework/tables/SettingIdConstant.h"
#include "framework/ui/UIUtil.h"
#include "platform/device/Log.h"
#include "platform/scene/ComponentCatalog.h"
#include "progress/hub/CloseCreat.h"
#include "publishing/notices/Tongzhi.h"
#include "save/record/RoleDataModel.h"
#include "services/ads/ADController.h"

namespace ink {
namespace {

template <class Item> const Item* FindByName(const std::vector<Item>& items, const std::string& name) {
    const auto item = std::ranges::find(items, name, &TodoItem::Name);
    return item != items.end() ? &*item : nullptr;
}

bool Refuse(const std::string& reason) {
    Tongzhi::S->CreatTongzhi(reason);
    return false;
}

/// The author always keeps one point of energy.
bool CheckCosts(int money, int energy) {
    // An item for 50 money and 10 energy needs at least 50 and 11, so money may fall to 0.
    return (Main::Money() >= money && Role::Enegy() > energy) || Refuse("金钱或体力不够");
}

} // namespace

void LightandStudy::Describe(TypeBuilder<LightandStudy>& type) {
    type.TemplatePath("LAS", &LightandStudy::LAS)
        .Operation("CloseThePanel", &LightandStudy::CloseThePanel)
        .Operation("OnLightActive", &LightandStudy::OnLightActive);
}

void LightandStudy::OnCreate() {
    S = this;
    // The tasks read the catalogue too, and may do so before the window has ever been opened.
    las.RegistrLas();
}

void LightandStudy::Init() {
    Level = startingLevel;
    Log::Info("LGSTD:{}", GetNode().Name());
}

void LightandStudy::CreatLAS() {
    // Returning first keeps a repeated call from raising the block count twice for one window and
    // from resetting Beishu.
    if (window_ && window_->IsActive())
        return;
    PanelMgr::Instance->AddBlockTimeFlowCount();
    Beishu = 1;
    window_ = UIUtil::InstantiateStretched(LAS, *PanelMgr::Instance->GetPanelParent()).Get<TodoWindow>();
    window_->Open();
}

void LightandStudy::CloseThePanel() {
    if (window_ && window_->IsActive())
        CloseCreat::CloseJAS(*window_->GetNode().Find("img_close"));
}

void LightandStudy::OnLightActive() {
    if (window_)
        window_->OnClickLight();
}

void LightandStudy::OnSingleClick(const std::string& name) {
    Newlight = FindByName(las.Jobs, name);
    // Jobs are searched first, so a name found in both lists selects the job, and the two pointers
    // are never set together. An unknown name clears both but leaves currClickedJobName and
    // StudyCost at their old values.
    Newstudy = Newlight == nullptr ? FindByName(las.Study, name) : nullptr;
    if (Newlight != nullptr || Newstudy != nullptr)
        currClickedJobName = name;
    // The price is fixed at selection; the later checks and the charge in FinishStudy use this
    // value.
    if (Newstudy != nullptr)
        StudyCost = CostOfStudy(Newstudy->Id());
}

int LightandStudy::CostOfStudy(int id) const {
    using namespace SettingIdConstant;
    const int baseCost = las.GetStudyMoneyCost(id);
    if (id == Study_Speed)
        return StudyCostAt(baseCost, SpeedGrade(Role::Speed));
    // Ids from Study_Env to Study_Pen are priced by skill, and their distance from Study_Env is
    // the index into fakeskill. Studies outside that range, apart from speed, keep their flat
    // table price.
    if (id < Study_Env || id > Study_Pen)
        return baseCost;
    const int target = RoleDataModel::Instance().Record().propertydata().fakeskill(id - Study_Env);
    return StudyCostAt(baseCost, SkillGrade(target, HouseManage::S->SkillBonus()));
}

bool LightandStudy::CheckSelection() const {
    if (Newstudy != nullptr)
        return CheckCosts(StudyCost, las.GetStudyEnergyCost(Newstudy->Id()));
    if (Newlight == nullptr)
        return Refuse("请选择一个待办事项");
    const int id = Newlight->Id();
    // Only activities that give no inspiration are tested for a lock. This comes before the costs,
    // so a locked job names its unlock condition instead of a lack of money.
    if (!las.IfJobGetLight(id) && RoleDataModel::Instance().CheckIfPlayUnlockActivity(id).ifUnlock == 0)
        return Refuse(DataTable::FindActivitySetting(id)->UnlockDes);
    return CheckCosts(las.GetLightMoneyCost(id), las.GetLightEnergyCost(id));
}

void LightandStudy::CreatWorking() {
    if (!CheckSelection())
        return;
    if (Newstudy != nullptr && StudyCost >= studyCostCap) {
        Refuse("该技能已达到最大值。");
        return;
    }
    const std::string& scene = Newstudy != nullptr ? DataTable::FindStudySetting(Newstudy->Id())->AnimationUI
                                                   : DataTable::FindActivitySetting(Newlight->Id())->AnimationUI;
    WorkingOverlay::Open(currClickedJobName, scene, [self = Handle<LightandStudy>(this)] { return self->Finish(); });
}

void LightandStudy::Double() {
    if (!CheckSelection())
        return;
    const char* kind = ADRewardType::SkillUP;
    // The job is recognised by its table name, so renaming it there would change the kind of ad
    // requested.
    if (Newlight != nullptr)
        kind = Newlight->Name == "撰稿" ? ADRewardType::EARNMONEY : ADRewardType::LightUP;
    ADController::Instance->UserOptToWatchAd(kind);
    if (window_)
        window_->ShowTickets();
}

} // namespace ink
