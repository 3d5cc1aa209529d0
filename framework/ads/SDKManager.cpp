/*
 * Forwards advertising requests to the component found on the "game" node; InitSDK has to run
 * first, since the others go through the handle it fills.
 */
#include "framework/ads/SDKManager.h"

#include "framework/ads/AdlumeSDKHandle.h"
#include "platform/device/Device.h"
#include "platform/scene/Scene.h"

namespace ink {

void SDKManager::InitSDK() {
    adlumeSDKHandle = FindInScene<AdlumeSDKHandle>("game");
    InitAD();
}

void SDKManager::InitAD() { adlumeSDKHandle->InitAD(); }

void SDKManager::WatchRewardAD() { adlumeSDKHandle->WatchRewardAD(); }

void SDKManager::SDKLoadRewardVideo() { adlumeSDKHandle->loadVideo(); }

void SDKManager::OnQuit() { TheDevice().wantsToQuit = true; }

} // namespace ink
