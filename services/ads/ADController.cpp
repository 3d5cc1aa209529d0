/*
 * Settles each request for a bonus with a ticket or a video and grants it in a later frame.
 * UserOptToWatchAd stores the kind, then either raises handleReward itself, for a ticket, or
 * starts a video and leaves the flag down. OnFrame takes a raised flag down and has HandleReward
 * grant the kind and count it. At the cap the time is written to both the preferences and the
 * record, and CheckIfRewardAvailable compares the two to decide whether the stop is over.
 */
#include "services/ads/ADController.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <utility>

#include "day/activities/LightandStudy.h"
#include "day/activities/WorkingOverlay.h"
#include "day/clock/Main.h"
#include "day/house/LevelUp.h"
#include "day/shop/BuyWinOpen.h"
#include "framework/ads/SDKManager.h"
#include "framework/common/CGameTime.h"
#include "framework/confirm/Event.h"
#include "framework/events/EventCenter.h"
#include "framework/events/TheMessage.h"
#include "framework/tables/SettingIdConstant.h"
#include "platform/base/Numbers.h"
#include "platform/device/Device.h"
#include "platform/device/Log.h"
#include "platform/ui/Label.h"
#include "progress/counters/AchievementManager.h"
#include "publishing/notices/Tongzhi.h"
#include "save/items/ItemManager.h"
#include "save/record/RoleDataModel.h"
#include "save/record/TimeManager.h"
#include "services/ads/SharedPrefsKeys.h"

namespace ink {
namespace {

constexpr float coolDownSeconds = 5;
constexpr int rewardCap = 50;
constexpr int activityMultiplier = 3;
constexpr int studyMultiplier = 2;
constexpr int bankruptcyAid = 2000;
constexpr const char* videosWatchedKey = "TotalADWatchNum";
// Takes the place of the time stamp once a stop is lifted. An empty text means the same.
constexpr const char* notStopped = "NotStop";

// A time stamp in the preferences counts ticks of 100 nanoseconds since the start of the year 1, UTC, and has its top
// bit set to mark a local time.
constexpr std::int64_t millisecondsBefore1970 = 62'135'596'800'000;
constexpr std::int64_t ticksPerMillisecond = 10'000;
constexpr std::int64_t localMark = std::numeric_limits<std::int64_t>::min();
// The low 62 bits, so the mask drops the bit below the local mark as well as the mark itself.
constexpr std::int64_t tickBits = (std::int64_t{1} << 62) - 1;
/// The end of the year 9999 in Unix seconds. Only a damaged record holds more.
constexpr std::int64_t latestStopTime = 253'402'300'799;

std::uint64_t TicketCount() { return ItemManager::Instance().FindItemCount(SettingIdConstant::item_freeADTime); }

/// Gives the new count.
int CountOneMore(const char* key) {
    Preferences& preferences = *TheDevice().preferences;
    // Saturating, because a count that wrapped to a negative number would fall below the cap
    // again.
    const int count = SaturatingAdd(preferences.GetInt(key), 1);
    preferences.SetInt(key, count);
    return count;
}

// Unix time 0 becomes 621'355'968'000'000'000 ticks, and the mark then makes the stored number
// negative. UnixTimeOf masks the mark off and gets 0 back.
std::int64_t LocalTimeStamp(std::int64_t unixMilliseconds) {
    return localMark | SaturatingMultiply(SaturatingAdd(unixMilliseconds, millisecondsBefore1970), ticksPerMillisecond);
}

/// A damaged stamp reads as long ago.
std::chrono::seconds UnixTimeOf(const std::string& stamp) {
    // Text that is no number gives 0 ticks, the start of the year 1, so that any later time in the
    // record outweighs it.
    const std::int64_t ticks = ParseNumber<std::int64_t>(stamp).value_or(0) & tickBits;
    return floor<std::chrono::seconds>(std::chrono::milliseconds(ticks / ticksPerMillisecond - millisecondsBefore1970));
}

// Shifts the time by the device's present offset before asking for the midnight that ends its day;
// a negative answer means that this midnight has passed.
bool LocalDayHasEnded(std::chrono::seconds unixTime) {
    const std::chrono::seconds offset(TheDevice().clock.UtcOffsetSeconds());
    return CGameTime::Instance().GetTo24TimeStamp(std::chrono::local_seconds(unixTime + offset)) < 0;
}

void StartTodoItem(int multiplier) {
    // Set before CreatWorking, so that the item starts with the multiplier in place.
    LightandStudy::S->Beishu = multiplier;
    LightandStudy::S->CreatWorking();
}

// A kind that matches no branch, such as Empty, grants nothing.
void Grant(const std::string& kind) {
    if (kind == ADRewardType::LightUP || kind == ADRewardType::EARNMONEY) {
        StartTodoItem(activityMultiplier);
    } else if (kind == ADRewardType::SkillUP) {
        StartTodoItem(studyMultiplier);
    } else if (kind == ADRewardType::JiajuFinsh) {
        // With an empty queue the hours would be left over for whatever is bought next.
        if (LevelUp::S->JiajuUp)
            LevelUp::S->JiajuJindu = LevelUp::furnitureHours;
        BuyWinOpen::S->CloseBuyWin();
    } else if (kind == ADRewardType::HouseFinsh) {
        LevelUp::S->HouseJindu = LevelUp::houseHours;
    } else if (kind == ADRewardType::MoneyHelp) {
        Main::AddMoney(bankruptcyAid);
        Main::TimeFlow = true;
        Old::Event::S->CloseAsk();
    } else if (kind == ADRewardType::PlayGame) {
        EventCenter::Call(EventDef::PlayGamePanel, PlayGamePanelMessage(TheMessageType::FinishWatchPlayGameAD));
    }
}

} // namespace

void ADController::InitSDK() {
    Instance = this;
    RewardType = ADRewardType::Empty;
    // The listener looks Instance up at each call instead of capturing this, so it does not hold
    // on to a controller that is gone.
    EventCenter::AddListener(EventDef::AdButtonColdDown, [](const std::any&) {
        if (Instance)
            Instance->AdButtonStartColdDown();
    });
}

void ADController::OnFrame() {
    if (!RoleDataModel::Instance().InitOk)
        return;
    if (adBtnColdDown > 0)
        adBtnColdDown -= frameTime;
    // A reward that comes late waits for the item in progress, whose costs are not paid yet.
    if (!handleReward || WorkingOverlay::Instance)
        return;
    // Lowered before the grant, so that a reward raised during it is kept for the next frame.
    handleReward = false;
    HandleReward();
    // Reads and clears the mark in one step: a video is counted once, a ticket not at all.
    if (std::exchange(reallyWatchVideo, false))
        CountOneMore(videosWatchedKey);
}

void ADController::UserOptToWatchAd(const std::string& kind) {
    if (adBtnColdDown > 0) {
        Tongzhi::S->CreatTongzhi("广告冷却中，请" + FormatFixed(adBtnColdDown, 0) + "秒后尝试...");
        return;
    }
    // The kind must be stored before the video starts, because HandleReward reads it from here
    // when the flag goes up.
    RewardType = kind;
    reallyWatchVideo = !UseItemToFreeAD();
    if (reallyWatchVideo)
        SDKManager::Instance().WatchRewardAD();
    else
        handleReward = true;
}

bool ADController::UseItemToFreeAD() {
    // LoseItem is reached only when there is a ticket. Should it still refuse, the answer is false
    // and the request goes to a video.
    return TicketCount() != 0 && ItemManager::Instance().LoseItem(SettingIdConstant::item_freeADTime, 1);
}

void ADController::AdButtonStartColdDown() { adBtnColdDown = coolDownSeconds; }

void ADController::HandleReward() {
    AchievementManager::Instance().ChangeProcess(TaskType::ADClickNum);
    // The kind is emptied before Grant runs, so a second call without a new request grants
    // nothing.
    Grant(std::exchange(RewardType, ADRewardType::Empty));
    increaseRewardCountByOne();
    // Comes last, so that it also ends a cooldown that began during the grant.
    adBtnColdDown = 0;
}

void ADController::increaseRewardCountByOne() {
    // A count of 49 becomes 50 and meets the cap. Later rewards, at 51 and beyond, meet it too and
    // renew the stop time.
    if (CountOneMore(SharedPrefsKeys::REWARD_COUNT) >= rewardCap)
        StopRewardVideoForAWhile();
}

void ADController::StopRewardVideoForAWhile() {
    IsRewardVideoAvailable = false;
    const CGameTime& now = CGameTime::Instance();
    TheDevice().preferences->SetText(SharedPrefsKeys::REWARD_STOP_TIME,
                                     std::to_string(LocalTimeStamp(now.GetTimeStampMiliSecond())));
    TimeManager::Instance().SetADRewardTime(now.GetTimeStamp());
}

bool ADController::CheckIfRewardAvailable() {
    Preferences& preferences = *TheDevice().preferences;
    const std::string stamp = preferences.GetText(SharedPrefsKeys::REWARD_STOP_TIME);
    IsRewardVideoAvailable = stamp.empty() || stamp == notStopped;
    if (IsRewardVideoAvailable)
        return true;

    // The record misses a stop that came about in another slot.
    const std::chrono::seconds recorded(std::min(TimeManager::Instance().GetADRewardTime(), latestStopTime));
    // The later of the two stops decides: with one from yesterday evening and one from this
    // morning, the stop lasts until tonight.
    IsRewardVideoAvailable = LocalDayHasEnded(std::max(recorded, UnixTimeOf(stamp)));
    if (IsRewardVideoAvailable) {
        // The count goes back to 0 together with the stop; left at 50, it would bring a new stop
        // with the very next reward.
        preferences.SetInt(SharedPrefsKeys::REWARD_COUNT, 0);
        preferences.SetText(SharedPrefsKeys::REWARD_STOP_TIME, notStopped);
    }
    return IsRewardVideoAvailable;
}

void ADController::ShowBannerAD() { SDKManager::Instance().ShowBannerAD(); }

void ADController::HideBannerAD() { SDKManager::Instance().HideBannerAD(); }

void ADController::DestroyBannerAD() { SDKManager::Instance().DestroyBannerAD(); }

void ADController::ShowTicketCount(Label& label) {
    const std::uint64_t tickets = TicketCount();
    label.SetText(fmt::format("免广告次数：{}", tickets));
    label.GetNode().SetActive(tickets != 0);
}

} // namespace ink
