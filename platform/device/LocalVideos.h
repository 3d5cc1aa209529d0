#pragma once

#include <functional>

#include "platform/device/RewardedVideos.h"
#include "platform/scene/Component.h"
#include "platform/scene/TemplateName.h"

namespace ink {

/// Stands in for an advertising service: a "video" is a full-screen card that counts down for three seconds, and
/// closing it early earns nothing.
class LocalVideos : public RewardedVideos {
public:
    /// What the stand-in shows and says; the game chooses it.
    struct Look {
        /// A template with a label "Countdown" and a button "SkipVideo".
        TemplateName cardTemplate;
        std::string startFailed;
        std::string loadFailed;
        std::string playFailed;
    };

    explicit LocalVideos(Look look) : look_(std::move(look)) {}

    /// How the outside world behaves; tests change it at any time.
    struct Conditions {
        bool startFails = false;
        bool loadFails = false;
        bool playFails = false;
        bool reportsFromAnotherThread = false;
        int framesToLoad = 6;
        bool europeanTraffic = false;
        Consent consent = Consent::Undecided;
    };

    /// What the game has asked for so far.
    struct Requests {
        std::string channel;
        std::string appId;
        bool debugLogging = false;
        int consentPrompts = 0;
        int loads = 0;
    };

    void SetChannel(const std::string& channel) override { requests.channel = channel; }
    void SetDebugLogging(bool on) override { requests.debugLogging = on; }
    void Start(const std::string& appId, const std::string& appKey, std::shared_ptr<StartListener> listener) override;
    bool IsEuropeanTraffic() const override { return conditions.europeanTraffic; }
    Consent GetConsent() const override { return conditions.consent; }
    void ShowConsentPrompt() override { ++requests.consentPrompts; }
    void SetVideoListener(std::shared_ptr<VideoListener> listener) override { listener_ = std::move(listener); }
    bool IsReady(const std::string& /*placement*/) const override { return ready_; }
    std::string Status(const std::string& placement) const override;
    void Load(const std::string& placement, const std::map<std::string, std::string>& extras) override;
    void Show(const std::string& placement) override;
    void Poll() override;

    Conditions conditions;
    Requests requests;

private:
    void FinishStart();
    void FinishLoad();
    void CountDown();
    void Close(bool rewarded);
    void Report(const std::function<void()>& report) const;
    void Tell(const std::function<void(VideoListener&)>& report) const;

    Look look_;
    std::shared_ptr<StartListener> starting_;
    std::shared_ptr<VideoListener> listener_;
    bool started_ = false;
    bool ready_ = false;
    int loadFramesLeft_ = 0;
    int playFramesLeft_ = 0;
    Handle<Node> card_;
};

} // namespace ink
