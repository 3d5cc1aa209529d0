#pragma once

#include "app/Application.h"
#include "tools/bot/Player.h"
#include "tools/bot/TemporaryFolder.h"

namespace ink {

/// A seeded game in a folder of its own, with a steady player at hand. No frame has run yet.
struct BenchGame {
    BenchGame() : game(QuietOptions(folder), Application::Mode::Simulated) {}

    Runtime& GetRuntime() { return game.GetRuntime(); }

    TemporaryFolder folder;
    Application game;
    Driver driver{game};
    Player player{driver, Policy::Steady, 1};

private:
    static Options QuietOptions(const TemporaryFolder& folder) {
        Log::SetPrintedLevel(Log::Level::Error);
        Options options;
        options.dataFolder = folder.DataFolder();
        options.assetOverlay = SourceFolder() / "tests/fixtures";
        options.seed = 1;
        return options;
    }
};

} // namespace ink
