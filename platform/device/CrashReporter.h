#pragma once

#include <memory>
#include <string>

#include "platform/device/Files.h"
#include "platform/device/FolderLock.h"

namespace ink {

/// Receives the game's crashes. This base class ignores them, and leaves them to debuggers and sanitizers.
class CrashReporter {
public:
    virtual ~CrashReporter() = default;

    virtual void SetDebugMode(bool /*on*/) {}
    virtual void Start(const std::string& /*appId*/) {}
    virtual void CatchCrashes() {}
};

/// Writes a report with a backtrace into a folder when the process dies of a signal or an uncaught exception.
class LocalCrashReporter : public CrashReporter {
public:
    explicit LocalCrashReporter(Path folder) : folder_(std::move(folder)) {}
    /// For a folder in the lock's folder, where nothing is written once another folder stands at the lock's path.
    LocalCrashReporter(Path folder, const FolderLock& lock)
        : folder_(std::move(folder)), lock_(std::make_unique<FolderLock>(lock)) {}

    void SetDebugMode(bool on) override { debugMode_ = on; }
    void Start(const std::string& appId) override { appId_ = appId; }
    void CatchCrashes() override;

private:
    Path folder_;
    std::unique_ptr<FolderLock> lock_;
    std::string appId_;
    bool debugMode_ = false;
};

} // namespace ink
