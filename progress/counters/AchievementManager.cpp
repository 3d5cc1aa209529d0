/*
 * Turns a report of something the author did into a change of the record's counters, then has the
 * tasks that depend on it judged. ChangeProcess is the way in: Count picks the counter by task
 * type and reads the carried value as the kind that type expects, and TaskManager judges only
 * afterwards, so that goals are compared with the new values. A value of the wrong kind leaves
 * Count by an exception, and no task is judged. Texts and spans in a report are borrowed, and the
 * counter rules copy what they keep.
 */
#include "progress/counters/AchievementManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "RoleInfo.pb.h"
#include "framework/common/Arguments.h"
#include "framework/common/CommonUtil.h"
#include "platform/base/Numbers.h"
#include "progress/tasks/TaskManager.h"
#include "save/record/PairEntry.h"
#include "save/record/RoleDataModel.h"

namespace ink {
namespace {

/// Ends the counting of a report that carries another kind of value than its type reads.
struct WrongKind {};

/// What a report of the type carries, as T; nothing when it carries no value. A value of another kind is a logged
/// error, and the report counts nothing.
template <class T> const T* Held(TaskType taskType, const ProgressValue& param) {
    // A missing value is allowed and gives null, so it has to be told apart before Argument is
    // asked for a T.
    if (std::holds_alternative<std::monostate>(param))
        return nullptr;
    const T* value = Argument<T>(
        param, [taskType] { return fmt::format("the report of task type {}", static_cast<int>(taskType)); });
    // Null from Argument means a wrong kind. Throwing keeps that apart from the null above, which
    // a caller may replace by a default.
    if (value == nullptr)
        throw WrongKind{};
    return value;
}

/// A report without a value counts as carrying 0 or an empty text.
template <class T> T Carried(TaskType taskType, const ProgressValue& param) {
    const T* value = Held<T>(taskType, param);
    return value != nullptr ? *value : T{};
}

/// A double is cut to its whole part.
std::int64_t Integer(TaskType taskType, const ProgressValue& param) {
    // The double is taken out first because Carried would reject it as a wrong kind: 3.9 counts as
    // 3, and no value as 0.
    return std::holds_alternative<double>(param) ? TruncateToInt64(std::get<double>(param))
                                                 : Carried<std::int64_t>(taskType, param);
}

double Real(TaskType taskType, const ProgressValue& param) {
    // A whole number is accepted too: 12 counts as 12.0 instead of ending the report as a wrong
    // kind.
    return std::holds_alternative<std::int64_t>(param) ? static_cast<double>(std::get<std::int64_t>(param))
                                                       : Carried<double>(taskType, param);
}

/// The type that has no reports of its own, and reads a counter that reports of `reported` change.
TaskType JudgedAlongWith(TaskType reported) {
    // Count has already updated what the second type reads. A StudyNum report, for instance, adds
    // to the studies that AccomplishAllStudyKind checks, so tasks of that type may now be met as
    // well.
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
    try {
        Count(taskType, param);
    } catch (const WrongKind&) {
        return;
    }
    // The companion is judged before the reported type. A type that Count does not list changes no
    // counter but still has its tasks judged.
    if (const TaskType companion = JudgedAlongWith(taskType); companion != TaskType::None)
        TaskManager::Instance().GetAchievement(companion);
    TaskManager::Instance().GetAchievement(taskType);
}

void AchievementManager::Count(TaskType taskType, const ProgressValue& param) {
    RoleData::AchievementData& counters = RoleDataModel::Instance().GetAchievementData();
    // Each type reads only the kind of value that it counts.
    const auto number = [&] { return ClampToInt(Integer(taskType, param)); };
    const auto text = [&] { return Carried<std::string_view>(taskType, param); };
    // The text is "website|score", so "net|8.5" gives 8.5.
    const auto score = [&] { return CommonUtil::ToFloat(PairEntry::ValueText(text())); };

    switch (taskType) {
    case TaskType::StartBookTimes:
        return counters.set_createbooktimes(SaturatingAdd(counters.createbooktimes(), 1));
    case TaskType::HighestChapter:
        return counters.set_highestchapter(std::max(counters.highestchapter(), number()));
    case TaskType::UpLoadBookTimes:
        return counters.set_bookuploadtimes(SaturatingAdd(counters.bookuploadtimes(), 1));
    case TaskType::ChooseThemeTimes:
        counters.set_choosedthemetimes(SaturatingAdd(counters.choosedthemetimes(), 1));
        return AddChoosedThemeNameProcess(text());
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
        return ChangeFurnitureProcess(Carried<FurnitureType>(taskType, param));
    case TaskType::fourDNum:
        // Held instead of Carried: without a value the stored skills stay, whereas an empty span
        // would clear the list.
        if (const auto* skills = Held<std::span<const int>>(taskType, param))
            RefreshFourDNum(*skills);
        return;
    case TaskType::WeekRank:
        return RefreshWeekRank(number());
    case TaskType::FansNum:
        return RefreshHigestFansNum(Real(taskType, param));
    case TaskType::UserNum:
        return RefreshHighestUserNum(number());
    case TaskType::AwardNum:
        return ChangeAwardStatus(number());
    case TaskType::PublishNum:
        // The carried number is the amount added here, and likewise for Sign, TV and Movie, so a
        // report without a value adds 0.
        return Publish(number());
    case TaskType::SignTime:
        return Sign(number());
    case TaskType::TVNum:
        return TV(number());
    case TaskType::MovieNum:
        return Movie(number());
    case TaskType::ActivityGetPropertyTimes:
        return ActivityGetProNum(text());
    case TaskType::ActivityNum:
        return ActivityNumChange(text());
    case TaskType::StudyNum:
        return AddParticipatedStudyProcess(text());
    case TaskType::HigestScore:
        // One report serves both records: "net|8.5" may raise the best score overall, then falls
        // through to the best on "net". A report of HighestScoreInDifferentNet touches only the
        // latter.
        HighestScoreChange(score());
        [[fallthrough]];
    case TaskType::HighestScoreInDifferentNet:
        return HighestScoreInDifferentNet(score(), PairEntry::KeyText(text()));
    case TaskType::HighestPiaoFang:
        return RefreshHighestPiaoFang(Integer(taskType, param));
    case TaskType::HighestKengNum:
        return RefreshHighestKengNum(number());
    case TaskType::ADClickNum:
        // A report is one click, whatever it carries.
        return AddADClickNum(1);
    case TaskType::HighestMoneyNum:
        // Negative amounts become 0 before the cast. As an unsigned number, -5 would be
        // 18446744073709551611 and would stand as the highest amount.
        return RefreshHighestMoney(static_cast<std::uint64_t>(std::max<std::int64_t>(0, Integer(taskType, param))));
    case TaskType::StartUpdateTime:
        return RefreshUpdateTimes();
    case TaskType::BookSale:
        return RefreshMaxSale(Integer(taskType, param));
    default:
        return;
    }
}

} // namespace ink
