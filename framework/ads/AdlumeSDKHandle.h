#pragma once

#include <memory>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Statics.h"

namespace ink {

class AdCallbackListener;

/// Holds the advertising service's identifiers and makes every call to it.
class AdlumeSDKHandle : public Component {
public:
    /// A video has finished loading at least once in this run.
    static inline bool firstLoaded = false;
    static inline const PerRuntime resets{firstLoaded};

    void InitAD();
    /// Shows a video that is ready. Otherwise it starts a load, and the player has to ask again.
    void WatchRewardAD();
    void loadVideo();
    bool CheckAdIsLoading() const;

    /// Shows a toast, waiting for the game scene if it is not up yet.
    void ShowToast(std::string text);

private:
    /// Tells the player to wait, if a load is in flight.
    bool RefuseWhileLoading();
    static Routine ToastWhenPossible(std::string text);

    std::string AppId;
    std::string AppKey;
    std::string mPlacementId_rewardvideo_all;
    std::shared_ptr<AdCallbackListener> callbackListener;
};

} // namespace ink
