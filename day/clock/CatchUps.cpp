// The hours at which shown values take a step towards the hidden ones.

#include <algorithm>

#include <fmt/format.h>

#include "day/author/RoleManager.h"
#include "day/clock/ClockRules.h"
#include "day/clock/Main.h"
#include "platform/base/Numbers.h"
#include "platform/device/Device.h"
#include "platform/ui/Label.h"
#include "progress/counters/AchievementManager.h"
#include "publishing/serialhud/UploadingShow.h"
#include "writing/effects/WriteEff.h"
#include "writing/serial/TheUpdatingBook.h"

namespace ink {
namespace {

using Hours = std::array<int, 5>;

// RunHour tries each list once for the hour it has just reached, so a value takes at most five
// steps a day this way. An hour passed by SkipHour brings none.
constexpr Hours lerpSkillTimePointList{9, 12, 15, 18, 21};
constexpr Hours lerpScoreTimePointList{4, 10, 14, 18, 22};
constexpr Hours lerpHotTimePointList{4, 10, 14, 18, 22};
constexpr double lowestScore = 1;

bool IsOneOf(const Hours& hours, int hour) { return std::ranges::find(hours, hour) != hours.end(); }

} // namespace

void Main::LerpSkillToFakeSkill(int hour) {
    if (!IsOneOf(lerpSkillTimePointList, hour))
        return;
    const std::vector<int> lagging = RoleManager::Instance().FindDifferentFromFakeToRealSkill();
    if (lagging.empty())
        return;
    // One lagging skill, drawn at random, moves at a listed hour, and the others wait for a later
    // one.
    const int skill = RandomEntry(lagging);
    RoleManager::Instance().LerpSkillToFakeSkill(skill);
    WriteEff::S->CreatZimu(skill);
}

void Main::LerpScoreToFakeScore(int hour) {
    if (!IsOneOf(lerpScoreTimePointList, hour))
        return;
    TheUpdateingBookItem& book = TheUpdatingBook::CurrentBook();
    // GoalScoer is the score on show and Scoer the one it follows: 7.5 against 8.2 becomes 7.6.
    // The step is taken even while the label still says that the book awaits its rating.
    book.GoalScoer = ClockRules::StepScore(book.GoalScoer, book.Scoer);
    book.Scoer = std::max(book.Scoer, lowestScore);

    Label& label = *UploadingShow::S->BookScore;
    if (book.Getscoer == 1) {
        // A step of 0.1 from 9.95 would show 10.05, so the rise is cut to exactly 10, which the
        // equality test below then prints without a decimal.
        book.GoalScoer = std::min(book.GoalScoer, ClockRules::perfectScore);
        label.SetText(FormatFixed(book.GoalScoer, book.GoalScoer == ClockRules::perfectScore ? 0 : 1));
    } else {
        label.SetText("等待评分");
    }
    const std::string siteAndScore = fmt::format("{}|{}", book.Net, FormatFixed(book.GoalScoer, 1));
    AchievementManager::Instance().ChangeProcess(TaskType::HigestScore, std::string_view(siteAndScore));
}

void Main::LerpHotToFakeHot(int hour) {
    if (!IsOneOf(lerpHotTimePointList, hour))
        return;
    TheUpdateingBookItem& book = TheUpdatingBook::CurrentBook();
    // The step is a tenth of HotNow: from 0 towards 50 it adds 5, so the gap closes after ten
    // listed hours, or two days.
    book.Hot = ClockRules::StepHotness(book.Hot, book.HotNow);
    UploadingShow::S->Hot->SetText(FormatFixed(book.Hot, 1) + "°");
}

} // namespace ink
