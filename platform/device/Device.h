#pragma once

#include <memory>

#include "platform/device/Activity.h"
#include "platform/device/Clock.h"
#include "platform/device/CrashReporter.h"
#include "platform/device/Files.h"
#include "platform/device/FolderLock.h"
#include "platform/device/Http.h"
#include "platform/device/MainThreadQueue.h"
#include "platform/device/Preferences.h"
#include "platform/device/Random.h"
#include "platform/device/RewardedVideos.h"
#include "platform/device/Speaker.h"

namespace ink {

/// Everything outside the game. It starts as a silent device without a window; programs and tests replace the
/// services that they need to be different.
struct Device {
    /// A data folder that cannot be created or written, or that another game is using, is fatal.
    explicit Device(const Path& folder);

    /// Lets the services deliver what has happened since the last frame.
    void Poll();

    Path dataFolder;
    /// Held from before the first write into the folder until the device is gone.
    FolderLock folderLock;
    std::unique_ptr<Files> files;
    std::unique_ptr<Preferences> preferences;
    std::unique_ptr<Http> http;
    std::unique_ptr<Speaker> speaker;
    /// None until the program gives it one, as with `http`: the stand-ins show the game's own cards.
    std::unique_ptr<RewardedVideos> videos;
    std::unique_ptr<CrashReporter> crashReporter;
    std::unique_ptr<Activity> activity;
    std::unique_ptr<UrlOpener> urls;
    std::unique_ptr<Random> random;
    /// Shared, because another thread may still hold it when the game has ended.
    std::shared_ptr<MainThreadQueue> mainThread;
    Clock clock;

    bool isAndroid = true;
    bool hasNetwork = true;
    int screenHeightInPixels = 960;
    /// The most frames that the window draws in a second; the game always steps at 60.
    int targetFrameRate = 60;
    bool keepsScreenAwake = false;
    bool wantsToQuit = false;
};

Device& TheDevice();

/// From `min` to `max` - 1.
int RandomInt(int min, int max);
/// From `min` to `max`, both included.
float RandomFloat(float min, float max);

/// One of the entries, each as likely as any other. Throws when there are none.
template <class List> const typename List::value_type& RandomEntry(const List& list) {
    return list.at(static_cast<std::size_t>(RandomInt(0, static_cast<int>(list.size()))));
}

} // namespace ink
