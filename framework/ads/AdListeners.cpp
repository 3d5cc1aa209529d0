/*
 * Moves the advertising service's reports to the main thread and acts on them there. The start
 * reports end in OnEnterGame, while the video reports keep the load state, the reward flag and the
 * next load up to date. Both kinds of video failure go through ShowFailure.
 */
#include "framework/ads/AdListeners.h"

#include "framework/ads/AdlumeSDKHandle.h"
#include "framework/ads/SDKManager.h"
#include "framework/events/EventCenter.h"
#include "platform/device/Device.h"
#include "platform/device/Log.h"
#include "services/ads/ADController.h"

namespace ink {
namespace {

void ShowFailure(std::string toast) {
    SDKManager::Instance().adlumeSDKHandle->ShowToast(std::move(toast));
    EventCenter::Call(EventDef::AdButtonColdDown);
}

} // namespace

void TheAdlumeSDKListener::initSuccess() {
    Log::Info("sdk初始化成功！");
    if (TheDevice().hasNetwork)
        SDKManager::Instance().SDKLoadRewardVideo();
    else
        Log::Info("没有网络，没有预加载广告");
    // Both outcomes raise this event, because Game loads the game scene only in answer to it.
    EventCenter::Call(EventDef::OnEnterGame);
}

void TheAdlumeSDKListener::initFail() {
    Log::Error("sdk初始化失败！");
    // The toast waits for the game scene by itself, so it can be asked for before the event that
    // loads that scene.
    SDKManager::Instance().adlumeSDKHandle->ShowToast("广告SDK初始化失败！");
    EventCenter::Call(EventDef::OnEnterGame);
}

void AdCallbackListener::OnLoaded() {
    mainThread_->Post([] {
        // From here on loadVideo asks for the service's status before it starts another load.
        AdlumeSDKHandle::firstLoaded = true;
        Log::Info("激励视频加载完毕！");
    });
}

void AdCallbackListener::OnLoadFailed(const std::string& code, const std::string& message) {
    // The capture must copy both texts: the lambda runs later, when the caller's strings may be
    // gone.
    mainThread_->Post([=] {
        Log::Info("激励广告加载失败！code:{};message:{}", code, message);
        ShowFailure(fmt::format("激励广告加载失败！\n错误码code：{}\n消息message：{}", code, message));
    });
}

void AdCallbackListener::OnPlayStarted() {
    mainThread_->Post([] { Log::Info("激励广告播放开始！"); });
}

void AdCallbackListener::OnPlayEnded() {
    mainThread_->Post([] { Log::Info("激励广告播放结束！"); });
}

void AdCallbackListener::OnPlayFailed(const std::string& code, const std::string& message) {
    mainThread_->Post([=] {
        Log::Info("激励广告播放失败！code:{};message:{}", code, message);
        ShowFailure(fmt::format("激励广告播放失败！错误码：{}消息：{}", code, message));
    });
}

void AdCallbackListener::OnClosed(bool rewarded) {
    mainThread_->Post([=] {
        Log::Info("激励广告播放关闭！是否得奖isReward：{}", rewarded ? "True" : "False");
        // Fetches the next video as soon as this one closes. The reward does not hang on
        // `rewarded`, which is only logged; OnRewardEarned sets the flag.
        SDKManager::Instance().SDKLoadRewardVideo();
    });
}

void AdCallbackListener::OnClicked() {
    mainThread_->Post([] { Log::Info("激励广告播放点击！"); });
}

void AdCallbackListener::OnRewardEarned() {
    mainThread_->Post([] {
        Log::Info("广告展示成功，得奖");
        if (ADController::Instance)
            ADController::Instance->handleReward = true;
    });
}

} // namespace ink
