/*
 * Sets up the data folder and the services that use it, then serves them frame by frame. The
 * folder is created and locked before anything is written into it, and each Poll counts as one
 * frame of the clock.
 */
#include "platform/device/Device.h"

#include "platform/device/Beneath.h"
#include "platform/scene/Runtime.h"

namespace ink {
namespace {

// Drops a trailing slash, which would leave the path without a last name: "/data/ink/" becomes
// "/data/ink".
Path Normalised(const Path& folder) {
    const Path path = std::filesystem::absolute(folder).lexically_normal();
    return path.has_filename() ? path : path.parent_path();
}

/// Nothing is written into a folder that another game is using.
FolderLock Take(const Path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        throw FatalError(fmt::format("the data folder {} cannot be created ({})", folder.string(), error.message()),
                         FatalError::Cause::DataFolder, folder.string(), error);
    return FolderLock(folder);
}

// A folder that already exists passes creation even when it is read-only, so only a real write
// shows whether it can be used.
void RequireWritable(Files& files, const Path& folder) {
    try {
        files.Write(folder / ".probe", "probe");
        files.Remove(folder / ".probe");
    } catch (const FileError& failure) {
        throw FatalError(fmt::format("the data folder {} cannot be written ({})", folder.string(), failure.what()),
                         FatalError::Cause::DataFolder, folder.string(), failure.Code());
    }
}

} // namespace

// Members are initialised in the order of their declaration, so the path is ready for the lock,
// and the lock for the files.
Device::Device(const Path& folder)
    : dataFolder(Normalised(folder)), folderLock(Take(dataFolder)), files(std::make_unique<DiskFiles>(folderLock)),
      speaker(std::make_unique<Speaker>()), crashReporter(std::make_unique<CrashReporter>()),
      urls(std::make_unique<UrlOpener>()), random(std::make_unique<Random>()),
      mainThread(std::make_shared<MainThreadQueue>()) {
    // Comes before the probe, whose write already follows a path beneath the held folder.
    ChooseResolution(folderLock.Descriptor());
    RequireWritable(*files, dataFolder);
    preferences = std::make_unique<Preferences>(*files, dataFolder / "preferences.json");
}

void Device::Poll() {
    clock.CountFrame();
    if (http)
        http->Poll();
    if (videos)
        Guarded([this] { videos->Poll(); });
    mainThread->RunPosted();
}

Device& TheDevice() { return Runtime::Current().GetDevice(); }

int RandomInt(int min, int max) { return TheDevice().random->Int(min, max); }

float RandomFloat(float min, float max) { return TheDevice().random->Float(min, max); }

} // namespace ink
