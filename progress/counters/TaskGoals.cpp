/*
 * Compares the counters with the goals that tasks carry as text. StandingOf picks the reading and
 * the kind of comparison for a task type and returns both the value for the bar and the verdict,
 * so that IsReached and GetTaskProcess cannot disagree about which counter a type uses. A new
 * counting type needs a case there; without one its tasks are never reached and their bar gets -1.
 */
#include <optional>

#include "RoleInfo.pb.h"
#include "framework/common/CommonUtil.h"
#include "framework/tables/Rows.h"
#include "platform/base/Numbers.h"
#include "platform/device/Log.h"
#include "progress/counters/AchievementManager.h"
#include "save/record/PairEntry.h"
#include "save/record/RoleDataModel.h"

namespace ink {
namespace {

/// Where the author stands with regard to one task's goal.
struct Standing {
    float progress = 0;
    // Judged from the counter itself and not from `progress`, because a float holds every whole
    // number exactly only up to 16777216.
    bool reached = false;
};

// The goal's text plays no part: the bar is 1 or 0.
Standing Flag(bool done) { return {done ? 1.0F : 0.0F, done}; }

Standing AtLeast(std::int64_t value, std::string_view goal) {
    // A value of 3 against "5" gives progress 3 and is not reached; 5 is enough. The value is 64
    // bits wide to take the sales figure, but the goal is read as a 32-bit number.
    return {static_cast<float>(value), value >= CommonUtil::ToInt32(goal)};
}

/// For ranks and places, where the smaller is the better.
Standing AtMost(int value, std::string_view goal) {
    // Rank 4 meets a goal of "10", while 999, the reading of an unranked author, does not. The
    // progress is the rank itself, so it falls as the author improves.
    return {static_cast<float>(value), value <= CommonUtil::ToInt32(goal)};
}

/// A goal that is no number is never reached.
template <class T> Standing AtLeastStrictly(T value, std::string_view goal) {
    // The goal is parsed as the counter's own type, so an amount above the int range, such as
    // 3000000000, can be a goal for money. The comparison runs only if parsing succeeded.
    const std::optional<T> target = ParseNumber<T>(goal);
    return {static_cast<float>(static_cast<double>(value)), target && value >= *target};
}

/// The goal is "id|times".
Standing KeyedAtLeast(int (*countOf)(int id), std::string_view goal) {
    // "4|3" asks for a count of 3 under id 4. For studies, "-1|2" asks for 2 on the first entry of
    // the list.
    return AtLeast(countOf(PairEntry::Parse(goal).key), PairEntry::ValueText(goal));
}

/// The goal is "website|score".
Standing ScoreOnWebsite(std::string_view goal) {
    // With "net|8.5" the best score on "net" has to be at least 8.5. A website without a score
    // reads as 0.
    const float best = AchievementManager::GetHighestScoreInDifferentNet(PairEntry::KeyText(goal));
    return {best, best >= CommonUtil::ToFloat(PairEntry::ValueText(goal))};
}

/// Nothing for a type that counts nothing.
std::optional<Standing> StandingOf(TaskType taskType, std::string_view goal) {
    using Counters = AchievementManager;
    using enum TaskType;
    switch (taskType) {
    case StartBookTimes:
        return AtLeast(Counters::GetCreateBookTimes(), goal);
    case HighestChapter:
        return AtLeast(Counters::GetHighestChapter(), goal);
    case UpLoadBookTimes:
        return AtLeast(Counters::GetUploadTimes(), goal);
    case ChooseThemeTimes:
        return AtLeast(Counters::GetChooseThemeTimes(), goal);
    case ChangeWorkStatus:
        return Flag(Counters::GetIfChangedWorkStatus());
    case ClickedAddGroup:
        return Flag(Counters::GetIfAddGroup());
    case ClickedGameIntro:
        return Flag(Counters::GetIfClickedGameIntro());
    case ClickedWriterRange:
        return Flag(Counters::IfCheckedRoleRange());
    case ClickedGameSpeed:
        return Flag(Counters::IfClickedGameSpeed());
    case ClickedPost:
        // Read straight from the record, as AchievementManager offers no reading for this flag.
        return Flag(RoleDataModel::Instance().GetAchievementData().iffirstgotnoad());
    case UpdateHouseTimes:
        return AtLeast(Counters::GetUpdateHouseNum(), goal);
    case BuyFurnitureTimes:
        return AtLeast(Counters::GetBuyFurnitureNum(), goal);
    // Needs no report of its own: a StudyNum report changes the studies read here and has this
    // type judged too.
    case AccomplishAllStudyKind:
        return Flag(Counters::JudgeIfAccomplishedAllStudy());
    case ChooseThemeKind:
        return AtLeast(Counters::GetDifferentThemeNum(), goal);
    case fourDNum:
        return AtLeast(Counters::GetTotalFourDNum(), goal);
    case WeekRank:
        return AtMost(Counters::GetHighestWeekRank(), goal);
    case FansNum:
        return AtLeast(Counters::GetHighestFansNum(), goal);
    case UserNum:
        return AtLeast(Counters::GetHighestUserNum(), goal);
    case AwardNum:
        return AtLeast(Counters::GetAwardNum(), goal);
    case PublishNum:
        return AtLeast(Counters::GetPublishNum(), goal);
    case SignTime:
        return AtLeast(Counters::GetSignNum(), goal);
    case TVNum:
        return AtLeast(Counters::GetTVNum(), goal);
    case MovieNum:
        return AtLeast(Counters::GetMovieNum(), goal);
    case ActivityGetPropertyTimes:
        return KeyedAtLeast(Counters::GetActivityGetProTime, goal);
    case ActivityNum:
        return KeyedAtLeast(Counters::GetActivityNum, goal);
    case StudyNum:
        return KeyedAtLeast(Counters::GetStudyNum, goal);
    case HigestScore:
        return AtLeastStrictly(Counters::GetHighestScore(), goal);
    // Uses the same list of places as AwardNum, but asks for the best one instead of the number of
    // prizes.
    case HighestAward:
        return AtMost(Counters::GetHighestAward(), goal);
    case HighestPiaoFang:
        return AtLeastStrictly(Counters::GetHighestPiaoFang(), goal);
    case HighestKengNum:
        return AtLeast(Counters::GetHighestKengNum(), goal);
    case ADClickNum:
        return AtLeast(Counters::GetADClickNum(), goal);
    case HighestMoneyNum:
        return AtLeastStrictly(Counters::GetHighestMoney(), goal);
    case StartUpdateTime:
        return AtLeast(Counters::GetUpdateTimes(), goal);
    case BookSale:
        return AtLeast(Counters::GetMaxSaleNum(), goal);
    case HighestScoreInDifferentNet:
        return ScoreOnWebsite(goal);
    default:
        // IsReached takes this as not reached, and GetTaskProcess as an error to log.
        return std::nullopt;
    }
}

// Gives the log a readable name for these types; others appear as their number.
std::string NameOfUncountedType(TaskType taskType) {
    switch (taskType) {
    case TaskType::None:
        return "None";
    case TaskType::GetAllFurniture:
        return "GetAllFurniture";
    case TaskType::BookScoreWhenFinish:
        return "BookScoreWhenFinish";
    default:
        return std::to_string(static_cast<int>(taskType));
    }
}

} // namespace

bool AchievementManager::IsReached(TaskType taskType, const TaskSetting& setting) const {
    const std::optional<Standing> standing = StandingOf(taskType, setting.param);
    // The standing is tested before it is read, so an uncounted type gives false without a log
    // entry.
    return standing && standing->reached;
}

float AchievementManager::GetTaskProcess(TaskType taskType, const TaskSetting& setting) const {
    if (const std::optional<Standing> standing = StandingOf(taskType, setting.param))
        return standing->progress;
    Log::Error("寻找一个不存在的游戏进度tasktype--{}", NameOfUncountedType(taskType));
    return -1;
}

} // namespace ink
