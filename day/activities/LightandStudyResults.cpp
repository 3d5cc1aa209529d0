// What a to-do item costs and gives when its progress bar is full.

#include "day/activities/ActivityRules.h"
#include "day/activities/LightandStudy.h"
#include "day/activities/TodoWindow.h"
#include "day/activities/WorkingOverlay.h"
#include "day/author/Role.h"
#include "day/author/RoleManager.h"
#include "day/clock/Main.h"
#include "day/house/HouseManage.h"
#include "framework/tables/DataTable.h"
#include "framework/tables/SettingIdConstant.h"
#include "platform/base/Numbers.h"
#include "platform/device/Device.h"
#include "platform/device/Log.h"
#include "progress/counters/AchievementManager.h"
#include "save/record/RoleDataModel.h"
#include "writing/catalogue/Bookmanerge.h"

namespace ink {
namespace {

using namespace SettingIdConstant;

constexpr float studyFactorAfterAd = 2;

/// How well an outing or a lesson goes.
float DrawFactor() {
    constexpr float worst = 0.5F;
    constexpr float best = 1.2F;
    return RandomFloat(worst, best);
}

// Drops the fraction: 7 at factor 0.5 gives 3.
int Scaled(int count, float factor) { return TruncateToInt(static_cast<float>(count) * factor); }

bool IsMoneyJob(int id) {
    return id == Activity_WriteId || id == Activity_TeachWritingId || id == Activity_GhostwriteId;
}

void SpendEnergy(int cost) { Role::SetEnegy(SaturatingSubtract(Role::Enegy(), cost)); }

void Report(TaskType type, std::string_view name) { AchievementManager::Instance().ChangeProcess(type, name); }

void AddRoleSkillByStudy(const Studys& study, float factor) {
    for (const AwardData& award : study.awardData) {
        if (award.awardType != AwardType::Property)
            continue;
        const int gain = Scaled(award.awardCount, factor);
        // The offset from Property_EnvirId is the skill index, so these property ids have to stay
        // consecutive and in skill order.
        if (award.awardId >= Property_EnvirId && award.awardId <= Property_PenId)
            RoleManager::Instance().AddFakeSkill(award.awardId - Property_EnvirId, gain, true);
        else if (award.awardId == Property_SpeedId)
            Role::Speed = SaturatingAdd(Role::Speed, gain);
        AchievementManager::Instance().ChangeProcess(TaskType::fourDNum, std::span<const int>(Role::Skill()));
    }
}

std::string StudyGainText(const Studys& study, float factor) {
    // Only the first award is named. A study without awards makes this call throw, and FinishStudy
    // builds the text before it takes any money or energy.
    const AwardData& first = study.awardData.at(0);
    const PropertySetting* property = DataTable::FindPropertySetting(first.awardId);
    return fmt::format("{}+{}", property != nullptr ? property->name.c_str() : "", Scaled(first.awardCount, factor));
}

} // namespace

// Expects a selection that CheckSelection has accepted, since Newlight is dereferenced whenever no
// study is set. The branches read Beishu themselves, so it goes back to 1 only after them, which
// keeps an ad's multiplier from carrying over to the next item.
WorkResult LightandStudy::Finish() {
    WorkResult result = Newstudy != nullptr ? FinishStudy(*Newstudy) : FinishActivity(*Newlight);
    if (Beishu != 1)
        result.success = "多倍的快乐！";
    Beishu = 1;
    return result;
}

WorkResult LightandStudy::FinishActivity(const Lights& activity) {
    const int id = activity.Id();
    WorkResult result = IsMoneyJob(id) ? FinishMoneyJob(id) : FinishOuting(id);
    result.unlock = Bookmanerge::S->UnlockByPlay(Beishu);
    SpendEnergy(las.GetLightEnergyCost(id));
    Report(TaskType::ActivityGetPropertyTimes, activity.Name);
    Report(TaskType::ActivityNum, activity.Name);
    las.BrushActivityAward(id);
    if (window_ && IsMoneyJob(id))
        window_->OnClickActive();
    return result;
}

WorkResult LightandStudy::FinishMoneyJob(int id) const {
    RoleDataModel& model = RoleDataModel::Instance();
    // Draws with the counter as it was before this job and only then changes it: a critical result
    // clears it, any other adds 1. With a LuckNum of 10 and a counter of 0, ten misses in a row
    // make the eleventh draw a certain critical one.
    const ActivityGetMoneyData outcome =
        GetLightMoneyGet(*DataTable::FindActivitySetting(id), model.GetActivityLuckyNum(id));
    if (outcome.ifCrit)
        model.ClearActivityLuckyNum(id);
    else
        model.ChangeActivityLuckyNum(id, 1);
    const int pay = SaturatingMultiply(Beishu, outcome.num);
    Main::AddMoney(pay);
    return {.success = "恭喜写出",
            .quality = outcome.critShow,
            .piece = "稿件",
            .critical = outcome.ifCrit,
            .gain = fmt::format("+{}元{}", pay, outcome.ifCrit ? "\n暴击！" : "")};
}

WorkResult LightandStudy::FinishOuting(int id) const {
    // The fraction is cut before multiplying: 10 at 0.75 gives 7, and a Beishu of 2 shows 14. With
    // a trophy cabinet at level 1 the author receives 28, while the text still says 14.
    const int shown = SaturatingMultiply(Beishu, Scaled(las.GetLightLightGet(id), DrawFactor()));
    Role::Light = SaturatingAdd(Role::Light, InspirationWithTrophies(shown, HouseManage::S->RewardShowBoxControl));
    // Widened to 64 bits before the sign changes, so negating cannot overflow for any int.
    Main::AddMoney(-std::int64_t{las.GetLightMoneyCost(id)});
    return {.success = "大成功", .gain = fmt::format("灵感+{}", shown)};
}

WorkResult LightandStudy::FinishStudy(const Studys& study) {
    // After an ad the factor is exactly 2, whatever value above 1 Beishu holds, and nothing is
    // drawn. The factor is settled once and passed to both the text and the skill gain, so the two
    // agree.
    const float factor = Beishu != 1 ? studyFactorAfterAd : DrawFactor();
    WorkResult result{.success = "大成功！", .gain = StudyGainText(study, factor)};
    Main::AddMoney(-std::int64_t{StudyCost});
    SpendEnergy(las.GetStudyEnergyCost(study.Id()));
    AddRoleSkillByStudy(study, factor);
    Report(TaskType::StudyNum, study.Name);
    if (window_)
        window_->OnClickStudy();
    return result;
}

} // namespace ink
