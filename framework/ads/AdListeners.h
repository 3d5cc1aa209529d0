#pragma once

#include <memory>
#include <string>

#include "platform/device/MainThreadQueue.h"
#include "platform/device/RewardedVideos.h"

// The service may call these on a thread of its own, so each report only posts its effect to the main thread.

namespace ink {

/// Lets the game leave the boot scene, with or without ads.
class TheAdlumeSDKListener : public RewardedVideos::StartListener {
public:
    explicit TheAdlumeSDKListener(std::shared_ptr<MainThreadQueue> mainThread) : mainThread_(std::move(mainThread)) {}

    void OnStarted() override { mainThread_->Post(initSuccess); }
    void OnStartFailed(const std::string& /*message*/) override { mainThread_->Post(initFail); }

private:
    static void initSuccess();
    static void initFail();

    std::shared_ptr<MainThreadQueue> mainThread_;
};

/// Turns what happens to a video into the reward flag, toasts and the cool-down of the ad buttons.
class AdCallbackListener : public RewardedVideos::VideoListener {
public:
    explicit AdCallbackListener(std::shared_ptr<MainThreadQueue> mainThread) : mainThread_(std::move(mainThread)) {}

    void OnLoaded() override;
    void OnLoadFailed(const std::string& code, const std::string& message) override;
    void OnPlayStarted() override;
    void OnPlayEnded() override;
    void OnPlayFailed(const std::string& code, const std::string& message) override;
    void OnClosed(bool rewarded) override;
    void OnClicked() override;
    void OnRewardEarned() override;

private:
    std::shared_ptr<MainThreadQueue> mainThread_;
};

} // namespace ink
