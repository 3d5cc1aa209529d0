/*
 * Stands in for a video service without fetching anything: a start, a load and a play are only
 * noted when asked for, and Poll carries them on by counting frames. The conditions decide which
 * steps fail, and every outcome reaches a listener through Report.
 */
#include "platform/device/LocalVideos.h"

#include <thread>

#include "platform/scene/Runtime.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace ink {
namespace {

constexpr int videoFrames = 3 * framesPerSecond;

} // namespace

void LocalVideos::Start(const std::string& appId, const std::string& /*appKey*/,
                        std::shared_ptr<StartListener> listener) {
    requests.appId = appId;
    starting_ = std::move(listener);
}

std::string LocalVideos::Status(const std::string& /*placement*/) const {
    return fmt::format(R"({{"isLoading":{},"isReady":{}}})", loadFramesLeft_ > 0, ready_);
}

void LocalVideos::Load(const std::string& /*placement*/, const std::map<std::string, std::string>& /*extras*/) {
    ++requests.loads;
    // Another load under way starts its count over; with 1, the very next Poll finishes it.
    loadFramesLeft_ = conditions.framesToLoad;
}

void LocalVideos::Show(const std::string& /*placement*/) {
    // The exchange uses up the loaded video even when the play then fails, so another Show needs
    // another Load.
    if (!std::exchange(ready_, false) || conditions.playFails) {
        Tell([this](VideoListener& listener) { listener.OnPlayFailed("3", look_.playFailed); });
        return;
    }
    card_ = &Instantiate(look_.cardTemplate, Runtime::Current().GetTree().LastingRoot());
    card_->Find<Button>("SkipVideo")->onClick.Add(*card_, [this] { Close(false); });
    playFramesLeft_ = videoFrames;
    Tell(&VideoListener::OnPlayStarted);
}

void LocalVideos::Poll() {
    // The start comes first, so a load that ends in the same Poll already finds started_ set.
    if (starting_)
        FinishStart();
    if (loadFramesLeft_ > 0 && --loadFramesLeft_ == 0)
        FinishLoad();
    if (card_)
        CountDown();
}

void LocalVideos::FinishStart() {
    // Emptied before the report, so the next Poll does not report the start again.
    const std::shared_ptr<StartListener> listener = std::move(starting_);
    started_ = !conditions.startFails;
    Report([&] { started_ ? listener->OnStarted() : listener->OnStartFailed(look_.startFailed); });
}

void LocalVideos::FinishLoad() {
    ready_ = started_ && !conditions.loadFails;
    Tell([this](VideoListener& listener) {
        ready_ ? listener.OnLoaded() : listener.OnLoadFailed("2", look_.loadFailed);
    });
}

void LocalVideos::CountDown() {
    if (--playFramesLeft_ > 0) {
        // Counts from 3 down to 1, never 0: the first value, 3 * framesPerSecond - 1, divides to 2
        // and shows 3.
        card_->Find<Label>("Countdown")->SetText(std::to_string(playFramesLeft_ / framesPerSecond + 1));
        return;
    }
    Tell(&VideoListener::OnPlayEnded);
    Tell(&VideoListener::OnRewardEarned);
    Close(true);
}

void LocalVideos::Close(bool rewarded) {
    // A skip comes straight here, without the end or the reward being reported. Clearing card_
    // also stops the countdown in Poll.
    std::exchange(card_, nullptr)->Destroy();
    Tell([rewarded](VideoListener& listener) { listener.OnClosed(rewarded); });
}

// The other thread is joined at once, which keeps a seeded game repeatable.
void LocalVideos::Report(const std::function<void()>& report) const {
    if (conditions.reportsFromAnotherThread)
        std::thread(report).join();
    else
        report();
}

void LocalVideos::Tell(const std::function<void(VideoListener&)>& report) const {
    if (listener_)
        Report([&] { report(*listener_); });
}

} // namespace ink
