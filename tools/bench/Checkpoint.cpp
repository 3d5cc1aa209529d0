#include <unistd.h>

#include <benchmark/benchmark.h>

#include "app/Application.h"
#include "platform/device/Device.h"
#include "platform/device/Log.h"
#include "publishing/finished/FinshBook.h"
#include "save/slots/ArchiveMgr.h"
#include "tools/drive/Driver.h"

namespace ink {
namespace {

constexpr int booksOfALongCareer = 30;

void StartALongCareer(Driver& player) {
    player.Frames(30);
    player.Tap("trans_startGame");
    player.Tap("Penname/InputField");
    player.Type("追风的猫");
    player.Tap("btn_create");
    const FinshedBooks book{"山河旧梦", "终点网", 123'456, "12000", "80万", 5000, 0, 2, "8.4", "古代", "武侠", 2, 2};
    FinshBook::S->F_books.assign(booksOfALongCareer, book);
    ArchiveMgr::Instance->SetOpenArchiveNum(1);
}

/// Two slots, gathered, checked, written and flushed to the disk of the temporary folder. The budget is 16 ms.
void Checkpoint(benchmark::State& state) {
    Log::SetPrintedLevel(Log::Level::Error);
    Options options;
    options.dataFolder = std::filesystem::temp_directory_path() / fmt::format("inkyears-checkpoint-{}", getpid());
    options.seed = 1;
    {
        Application game(options, Application::Mode::Simulated);
        Driver player(game);
        StartALongCareer(player);
        for ([[maybe_unused]] const auto iteration : state)
            ArchiveMgr::Instance->CheckpointSave(CheckpointOrder::OpenFirst);
        if (Log::ErrorCount() > 0 || !ArchiveMgr::Instance->allArchiveMsgs[1])
            state.SkipWithError("the game was not saved");
    }
    DiskFiles().Remove(options.dataFolder);
}

BENCHMARK(Checkpoint)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace ink
