#include "progress/counters/AchievementManager.h"

#include <algorithm>

#include "RoleInfo.pb.h"
#include "framework/common/CommonUtil.h"
#include "platform/base/Numbers.h"
#include "progress/tasks/TaskManager.h"
#include "save/record/PairEntry.h"
#include "save/record/RoleDataModel.h"

namespace ink {
namespace {

/// A report that carries another kind of value than its type asks for counts as carrying 0 or an empty text.
template <class T> T Carried(const ProgressValue& param) {
    const T* value = std::get_if<T>(&param);
    return value != nullptr ? *value : T{};
}

std::int64_t Integer(const ProgressValue& param) {
    return std::holds_alternative<double>(param) ? TruncateToInt64(std::get<double>(param))
                                                 : Carried<std::int64_t>(param);
}

double Real(const ProgressValue& param) {
    return std::holds_alternative<double>(param) ? std::get<double>(param) : static_cast<double>(Integer(param));
}

/// The type that has no reports of its own, and reads a counter that reports of `reported` change.
TaskType JudgedAlongWith(TaskType reported) {
    switch (reported) {
    case TaskType::ChooseThemeTimes:
        return TaskType::ChooseThemeKind;
    case TaskType::AwardNum:
        return TaskType::HighestAward;
    case TaskType::StudyNum:
        return TaskType::AccomplishAllStudyKind;
    case TaskType::HigestScore:
        return TaskType::HighestScoreInDifferentNet;
    default:
        return TaskType::None;
    }
}

} // namespace

void AchievementManager::ChangeProcess(TaskType taskType, const ProgressValue& param) {
    if (!RoleDataModel::Instance().RoleInfo)
        return;
    Count(taskType, param);
    if (const TaskType companion = JudgedAlongWith(taskType); companion != TaskType::None)
        TaskManager::Instance().GetAchievement(companion);
    TaskManager::Instance().GetAchievement(taskType);
}

void AchievementManager::Count(TaskType taskType, const ProgressValue& param) {
    RoleData::AchievementData& counters = RoleDataModel::Instance().GetAchievementData();
    const int number = ClampToInt(Integer(param));
    const auto text = Carried<std::string_view>(param);
    const auto score = [text] { return CommonUtil::ToFloat(PairEntry::ValueText(text)); };

    switch (taskType) {
    case TaskType::StartBookTimes:
        return counters.set_createbooktimes(SaturatingAdd(counters.createbooktimes(), 1));
    case TaskType::HighestChapter:
        return counters.set_highestchapter(std::max(counters.highestchapter(), number));
    case TaskType::UpLoadBookTimes:
        return counters.set_bookuploadtimes(SaturatingAdd(counters.bookuploadtimes(), 1));
    case TaskType::ChooseThemeTimes:
        counters.set_choosedthemetimes(SaturatingAdd(counters.choosedthemetimes(), 1));
        return AddChoosedThemeNameProcess(text);
    case TaskType::ChangeWorkStatus:
        return ChangedWorkStatus();
    case TaskType::ClickedAddGroup:
        return AddGroup(true);
    case TaskType::ClickedGameIntro:
        return ClickedGameIntro(true);
    case TaskType::ClickedWriterRange:
        return CheckedRoleRange(true);
    case TaskType::ClickedGameSpeed:
        return ClickedGameSpeed(true);
    case TaskType::ClickedPost:
        return counters.set_iffirstgotnoad(true);
    case TaskType::UpdateHouseTimes:
        return counters.set_updatehousenum(SaturatingAdd(counters.updatehousenum(), 1));
    case TaskType::BuyFurnitureTimes:
        return ChangeFurnitureProcess(Carried<FurnitureType>(param));
    case TaskType::fourDNum:
        if (const auto* skills = std::get_if<std::span<const int>>(&param))
            RefreshFourDNum(*skills);
        return;
    case TaskType::WeekRank:
        return RefreshWeekRank(number);
    case TaskType::FansNum:
        return RefreshHigestFansNum(Real(param));
    case TaskType::UserNum:
        return RefreshHighestUserNum(number);
    case TaskType::AwardNum:
        return ChangeAwardStatus(number);
    case TaskType::PublishNum:
        return Publish(number);
    case TaskType::SignTime:
        return Sign(number);
    case TaskType::TVNum:
        return TV(number);
    case TaskType::MovieNum:
        return Movie(number);
    case TaskType::ActivityGetPropertyTimes:
        return ActivityGetProNum(text);
    case TaskType::ActivityNum:
        return ActivityNumChange(text);
    case TaskType::StudyNum:
        return AddParticipatedStudyProcess(text);
    case TaskType::HigestScore:
        HighestScoreChange(score());
        [[fallthrough]];
    case TaskType::HighestScoreInDifferentNet:
        return HighestScoreInDifferentNet(score(), PairEntry::KeyText(text));
    case TaskType::HighestPiaoFang:
        return RefreshHighestPiaoFang(Integer(param));
    case TaskType::HighestKengNum:
        return RefreshHighestKengNum(number);
    case TaskType::ADClickNum:
        return AddADClickNum(1);
    case TaskType::HighestMoneyNum:
        return RefreshHighestMoney(static_cast<std::uint64_t>(std::max<std::int64_t>(0, Integer(param))));
    case TaskType::StartUpdateTime:
        return RefreshUpdateTimes();
    case TaskType::BookSale:
        return RefreshMaxSale(Integer(param));
    default:
        return;
    }
}

} // namespace ink
