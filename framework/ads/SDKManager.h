#pragma once

#include "platform/scene/Handle.h"
#include "platform/scene/Statics.h"

namespace ink {

class AdlumeSDKHandle;

/// What the rest of the game calls when it wants something of the advertising service.
class SDKManager {
public:
    static SDKManager& Instance() { return Singleton<SDKManager>(); }

    void InitSDK();
    void InitAD();
    void WatchRewardAD();
    void SDKLoadRewardVideo();

    // The game has no banners.
    void ShowBannerAD() {}
    void HideBannerAD() {}
    void DestroyBannerAD() {}

    /// Ends the application.
    void OnQuit();

    Handle<AdlumeSDKHandle> adlumeSDKHandle;
};

} // namespace ink
