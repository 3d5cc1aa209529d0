/*
 * Brings the game up step by step and handles the back key. OnCreate settles the channels,
 * OnFirstFrame starts the crash reporter and the copying of the design files, and TableOk goes on
 * once that copy is over. The game scene loads only when the advertising start reports back
 * through OnEnterGame.
 */
#include "framework/boot/Game.h"

#include <span>

#include "app/Settings.h"
#include "framework/ads/SDKManager.h"
#include "framework/boot/MyUpdate.h"
#include "framework/events/GameContext.h"
#include "framework/panels/PanelMgr.h"
#include "framework/tables/DataTable.h"
#include "platform/device/Device.h"
#include "platform/scene/ComponentCatalog.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Input.h"
#include "save/slots/ArchivePanel.h"

namespace ink {
namespace {

template <class Channel> Channel ChannelNamed(std::span<const std::string_view> names, const std::string& name) {
    const auto found = std::ranges::find(names, name);
    if (found == names.end())
        throw FatalError(
            fmt::format("the settings name the channel \"{}\"; it must be one of {}", name, fmt::join(names, ", ")));
    // The position in the list becomes the enum value, so the names must stand in the enum's
    // order: index 1 gives Vendel.
    return static_cast<Channel>(found - names.begin());
}

} // namespace

void Game::Describe(TypeBuilder<Game>& type) { type.Link("myUpdate", &Game::myUpdate); }

void Game::OnCreate() {
    Instance = this;
    GetNode().KeepAcrossScenes();
    gameChannel = ChannelNamed<GameChannel>(Settings::gameChannels, Settings::Current().gameChannel);
    pushChannel = ChannelNamed<PushChannel>(Settings::pushChannels, Settings::Current().pushChannel);
}

void Game::OnFirstFrame() {
    TheDevice().targetFrameRate = 60;
    InitWrenfallSDK();
    myUpdate->Init([this] { TableOk(); });
}

void Game::OnFrame() {
    if (!TheInput().BackWentDown() || !TheDevice().isAndroid)
        return;
    // Opens the save window only outside the title screen and when no archive panel is up, so
    // repeated presses do not stack windows.
    if (PanelMgr::Instance && !FindInScene("MainMenu") && !FindInScene("ArchivePanel"))
        ArchivePanel::Open(ArichiveOpenType::OnGameSave);
    Log::Info("game点击了退出");
}

void Game::TableOk() {
    // This runs after failed copies too, so the tables may come from an earlier start.
    DataTable::LoadTableData();
    GameContext::mapBindings();
    // The listener must be in place before InitSDK, whose start report raises the event; otherwise
    // the boot scene would stay.
    EventCenter::AddListener(EventDef::OnEnterGame, [](const std::any&) { OnEnterGame(); });
    SDKManager::Instance().InitSDK();
}

void Game::OnEnterGame() {
    Log::Info("初始化进入游戏load scene1");
    LoadScene(gameScene);
}

std::string Game::PushChannelText() const {
    return ReplaceAll(Settings::pushChannels.at(static_cast<std::size_t>(pushChannel)), "_", "");
}

void Game::InitWrenfallSDK() {
    CrashReporter& reporter = *TheDevice().crashReporter;
    reporter.SetDebugMode(true);
    reporter.Start(Settings::Current().crashReporterId);
    Log::Info("崩溃报告已启动");
    reporter.CatchCrashes();
}

} // namespace ink
