#include "app/Application.h"

#include "app/BuiltInServer.h"
#include "app/Settings.h"
#include "app/components/GameComponents.h"
#include "platform/device/LocalVideos.h"
#include "platform/sdl/Desktop.h"

namespace ink {
namespace {

/// A seeded game begins at the same moment every time: 2025-01-01 08:00 in Beijing.
constexpr std::int64_t seededStartMilliseconds = 1'735'689'600'000;
constexpr int seededUtcOffset = 8 * 3600;

Device MakeDevice(const Options& options, const Settings& settings, Application::Mode mode) {
    Device device(options.dataFolder.empty() ? UserDataFolder("inkyears") : options.dataFolder);
    device.random = std::make_unique<Random>(options.seed);
    device.http = settings.server.empty() ? std::make_unique<BuiltInServer>() : MakeNetworkHttp();
    device.videos = std::make_unique<LocalVideos>(
        LocalVideos::Look{"Device/VideoCard", "广告服务没有响应", "暂时没有广告", "视频无法播放"});
    device.activity = std::make_unique<LocalActivity>("Device/GroupCard");
    if (mode == Application::Mode::Desktop) {
        device.speaker = OpenSpeaker();
        device.urls = MakeBrowserOpener();
        device.crashReporter = std::make_unique<LocalCrashReporter>(device.dataFolder / "crashes");
    } else if (options.seed) {
        device.clock = Clock(seededStartMilliseconds, seededUtcOffset);
    } else {
        device.clock = Clock(Clock().UnixMilliseconds(), Clock().UtcOffsetSeconds());
    }
    return device;
}

} // namespace

Application::Application(const Options& options, Mode mode,
                         const std::function<void(ComponentCatalog&)>& addComponents) {
    Assets assets(options.assets, options.assetOverlay);
    Settings settings = Settings::Load(assets, options);
    font_ = std::make_unique<Font>(assets.Root() / settings.font);

    ComponentCatalog components = GameComponents();
    if (addComponents)
        addComponents(components);
    runtime_ = std::make_unique<Runtime>(MakeDevice(options, settings, mode), std::move(assets), std::move(components),
                                         *font_);
    Settings::Current() = std::move(settings);
    runtime_->RequestScene("Boot");
}

} // namespace ink
