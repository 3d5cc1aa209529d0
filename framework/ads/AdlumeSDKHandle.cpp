/*
 * Drives the rewarded videos of the advertising service. InitAD reads the identifiers and starts
 * the service, and must come before the other calls, which use the placement id it stores.
 * WatchRewardAD shows a ready video or falls back to loadVideo, and both turn a request away while
 * a load is in flight. Toasts run as routines of their own, so callers do not wait for them.
 */
#include "framework/ads/AdlumeSDKHandle.h"

#include <nlohmann/json.hpp>

#include "app/Settings.h"
#include "framework/ads/AdListeners.h"
#include "framework/boot/Game.h"
#include "framework/events/EventCenter.h"
#include "platform/device/Device.h"
#include "platform/device/Log.h"
#include "publishing/notices/Tongzhi.h"

namespace ink {

void AdlumeSDKHandle::InitAD() {
    const Settings& settings = Settings::Current();
    AppId = settings.adAppId;
    AppKey = settings.adAppKey;
    mPlacementId_rewardvideo_all = settings.adPlacementId;

    RewardedVideos& videos = *TheDevice().videos;
    videos.SetChannel(Game::Instance->PushChannelText());
    videos.SetDebugLogging(true);
    videos.Start(AppId, AppKey, std::make_shared<TheAdlumeSDKListener>(TheDevice().mainThread));
    if (videos.IsEuropeanTraffic() && videos.GetConsent() == RewardedVideos::Consent::Undecided)
        videos.ShowConsentPrompt();
}

void AdlumeSDKHandle::WatchRewardAD() {
    if (RefuseWhileLoading())
        return;
    if (TheDevice().videos->IsReady(mPlacementId_rewardvideo_all)) {
        Log::Info("加载了视频 直接展示");
        TheDevice().videos->Show(mPlacementId_rewardvideo_all);
        return;
    }
    Log::Info("没有加载视频，直接加载");
    loadVideo();
}

void AdlumeSDKHandle::loadVideo() {
    RewardedVideos& videos = *TheDevice().videos;
    // Until a first video has loaded, firstLoaded skips both status checks and the load is
    // requested directly.
    if (firstLoaded && RefuseWhileLoading())
        return;
    if (firstLoaded && videos.IsReady(mPlacementId_rewardvideo_all)) {
        Log::Info("广告已经加载");
        return;
    }
    // Made once and registered before the first load, so that the reports of that load have a
    // receiver.
    if (!callbackListener) {
        callbackListener = std::make_shared<AdCallbackListener>(TheDevice().mainThread);
        Log::Info("Developer init video....unitid:{}", mPlacementId_rewardvideo_all);
        videos.SetVideoListener(callbackListener);
    }
    videos.Load(mPlacementId_rewardvideo_all, {});
}

bool AdlumeSDKHandle::CheckAdIsLoading() const {
    const std::string status = TheDevice().videos->Status(mPlacementId_rewardvideo_all);
    Log::Info("checkAdStatus:{}", status);
    // The status is JSON such as {"isLoading":true}. Text that does not parse, or that has no
    // boolean under this key, makes the library throw.
    return nlohmann::json::parse(status).at("isLoading").get<bool>();
}

void AdlumeSDKHandle::ShowToast(std::string text) { StartRoutine(ToastWhenPossible(std::move(text))); }

bool AdlumeSDKHandle::RefuseWhileLoading() {
    if (!CheckAdIsLoading())
        return false;
    ShowToast("广告正在加载中，请稍后...");
    EventCenter::Call(EventDef::AdButtonColdDown);
    return true;
}

// The text is taken by value because the routine outlives the call that started it; a reference
// could dangle across the waits.
Routine AdlumeSDKHandle::ToastWhenPossible(std::string text) {
    while (!Tongzhi::S)
        co_await NextFrame();
    Tongzhi::S->CreatTongzhi(text);
}

} // namespace ink
