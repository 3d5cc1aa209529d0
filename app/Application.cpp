#include "app/Application.h"

#include <array>

#include <nlohmann/json.hpp>

#include "app/BuiltInServer.h"
#include "app/Settings.h"
#include "app/components/GameComponents.h"
#include "day/activities/WorkingOverlay.h"
#include "day/games/PlayGamePanel.h"
#include "framework/common/PathConstant.h"
#include "framework/tables/TextResource.h"
#include "platform/device/LocalVideos.h"
#include "platform/scene/TemplateName.h"
#include "platform/sdl/Desktop.h"

namespace ink {
namespace {

const TemplateName videoCard{"Device/VideoCard"};
const TemplateName groupCard{"Device/GroupCard"};

/// A seeded game begins at the same moment every time: 2025-01-01 08:00 in Beijing.
constexpr std::int64_t seededStartMilliseconds = 1'735'689'600'000;
constexpr int seededUtcOffset = 8 * 3600;

Device MakeDevice(const Options& options, const Settings& settings, Application::Mode mode) {
    Device device(options.dataFolder.empty() ? UserDataFolder("inkyears") : options.dataFolder);
    device.random = std::make_unique<Random>(options.seed);
    device.http = settings.server.empty() ? std::make_unique<BuiltInServer>() : MakeNetworkHttp();
    device.videos =
        std::make_unique<LocalVideos>(LocalVideos::Look{videoCard, "广告服务没有响应", "暂时没有广告", "视频无法播放"});
    device.activity = std::make_unique<LocalActivity>(groupCard);
    if (mode == Application::Mode::Desktop) {
        device.speaker = OpenSpeaker();
        device.urls = MakeBrowserOpener();
        device.crashReporter = std::make_unique<LocalCrashReporter>(device.dataFolder / "crashes", device.folderLock);
    } else if (options.seed) {
        device.clock = Clock(seededStartMilliseconds, seededUtcOffset);
    } else {
        device.clock = Clock(Clock().UnixMilliseconds(), Clock().UtcOffsetSeconds());
    }
    return device;
}

/// Pictures that a design table names: those that the game shows for a row's member, built by the same functions.
struct TablePicture {
    const char* table;
    const char* member;
    std::vector<std::string> (*pictures)(std::string_view value);
};

template <std::string (*icon)(std::string_view)> std::vector<std::string> Icon(std::string_view value) {
    return {icon(value)};
}

/// An activity or a study names the scene that it plays; a leisure game has one by its id.
std::vector<std::string> GameScene(std::string_view id) {
    return WorkingOverlay::ScenePictures(PlayGamePanel::WorkingScene(id));
}

constexpr std::array tablePictures{
    TablePicture{"itemSetting.json", "uiName", Icon<PathConstant::ItemIcon>},
    TablePicture{"propertySetting.json", "uiName", Icon<PathConstant::PropertyIcon>},
    TablePicture{"activitySetting.json", "uiName", Icon<PathConstant::ActivityIcon>},
    TablePicture{"activitySetting.json", "AnimationUI", WorkingOverlay::ScenePictures},
    TablePicture{"studySetting.json", "uiName", Icon<PathConstant::ActivityIcon>},
    TablePicture{"studySetting.json", "AnimationUI", WorkingOverlay::ScenePictures},
    TablePicture{"houseSetting.json", "level", Icon<PathConstant::HouseIcon>},
    TablePicture{"furnitureSetting.json", "uiName", Icon<PathConstant::ItemIcon>},
    TablePicture{"gameSetting.json", "id", Icon<PathConstant::GameIcon>},
    TablePicture{"gameSetting.json", "id", GameScene},
};

/// Every picture that the shipped design tables name must be there. A table that is absent, or whose rows are not
/// what the game reads, is left to the loading of the tables, which says so in its own words.
void CheckTablePictures(Assets& assets) {
    StringMap<nlohmann::json> tables;
    for (const TablePicture& named : tablePictures) {
        const std::string file = std::string(PathConstant::tableFolder) + '/' + named.table;
        if (!assets.Has(file))
            continue;
        auto table = tables.find(file);
        try {
            if (table == tables.end())
                table = tables.emplace(file, nlohmann::json::parse(assets.Read(file))).first;
        } catch (const nlohmann::json::exception& failure) {
            throw FatalError(
                fmt::format("the design table {} cannot be used: {}", assets.Locate(file).string(), failure.what()),
                FatalError::Cause::Installation, assets.Locate(file).string());
        }
        if (!table->second.is_array())
            continue;
        for (std::size_t row = 0; row < table->second.size(); ++row) {
            const nlohmann::json& members = table->second[row];
            if (!members.is_object() || !members.contains(named.member) || !members[named.member].is_string())
                continue;
            for (const std::string& path : named.pictures(members[named.member].get<std::string>())) {
                if (!assets.HasPicture(path))
                    throw FatalError(fmt::format("{}: the {} of row {} names the picture \"{}\", but there is no {}",
                                                 assets.Locate(file).string(), named.member, row + 1, path,
                                                 Assets::PictureFile(path)),
                                     FatalError::Cause::Installation, assets.Locate(file).string());
            }
        }
    }
}

/// A broken installation is found here, before the title screen, and not when the player first opens what is broken.
void CheckInstallation(Runtime& runtime) {
    Node& holder = runtime.GetTree().SceneRoot().AddChild("Installation");
    runtime.GetTemplates().BuildEvery(holder);
    holder.Destroy();
    runtime.GetTree().Sweep();
    CheckTablePictures(runtime.GetAssets());
    for (const std::string& text : runtime.GetAssets().ResourcesIn("texts", ".json"))
        ReadTextResource<nlohmann::json>(text);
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
    CheckInstallation(*runtime_);
    runtime_->RequestScene("Boot");
}

} // namespace ink
