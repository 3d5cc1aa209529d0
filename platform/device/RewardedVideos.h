#pragma once

#include <map>
#include <memory>
#include <string>

namespace ink {

/// What the game needs of an advertising service. Its listeners may be called on any thread.
class RewardedVideos {
public:
    enum class Consent { Personalised, NotPersonalised, Undecided };

    class StartListener {
    public:
        virtual ~StartListener() = default;
        virtual void OnStarted() = 0;
        virtual void OnStartFailed(const std::string& message) = 0;
    };

    class VideoListener {
    public:
        virtual ~VideoListener() = default;
        virtual void OnLoaded() = 0;
        virtual void OnLoadFailed(const std::string& code, const std::string& message) = 0;
        virtual void OnPlayStarted() = 0;
        virtual void OnPlayEnded() = 0;
        virtual void OnPlayFailed(const std::string& code, const std::string& message) = 0;
        virtual void OnClosed(bool rewarded) = 0;
        virtual void OnClicked() = 0;
        virtual void OnRewardEarned() = 0;
    };

    virtual ~RewardedVideos() = default;

    virtual void SetChannel(const std::string& channel) = 0;
    virtual void SetDebugLogging(bool on) = 0;
    virtual void Start(const std::string& appId, const std::string& appKey,
                       std::shared_ptr<StartListener> listener) = 0;

    virtual bool IsEuropeanTraffic() const = 0;
    virtual Consent GetConsent() const = 0;
    virtual void ShowConsentPrompt() = 0;

    virtual void SetVideoListener(std::shared_ptr<VideoListener> listener) = 0;
    virtual bool IsReady(const std::string& placement) const = 0;
    /// A JSON object whose member "isLoading" says whether a load is in flight.
    virtual std::string Status(const std::string& placement) const = 0;
    virtual void Load(const std::string& placement, const std::map<std::string, std::string>& extras) = 0;
    virtual void Show(const std::string& placement) = 0;

    /// Called at the start of every frame.
    virtual void Poll() = 0;
};

} // namespace ink
