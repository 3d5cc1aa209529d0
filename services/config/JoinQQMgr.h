#pragma once

#include <string>

#include "platform/device/Device.h"

/// The bridge to the application around the game, which knows how to reach the chat platform.
namespace ink::JoinQQMgr {

inline void AndroidJoinQQGroup(const std::string& key) {
    if (!key.empty() && TheDevice().isAndroid)
        TheDevice().activity->JoinQQGroup(key);
}

} // namespace ink::JoinQQMgr
