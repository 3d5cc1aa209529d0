// What starting the game and playing all of it cost.

#include <sys/resource.h>

#include <benchmark/benchmark.h>

#include "day/author/Role.h"
#include "day/clock/Main.h"
#include "platform/sdl/Offscreen.h"
#include "tools/bench/BenchGame.h"

namespace ink {
namespace {

double PeakMebibytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

/// A whole process, from its start to a picture of the title screen.
void StartToTitle(benchmark::State& state) {
    const TemporaryFolder folder;
    const Path drive = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "inkyears-drive";
    const std::string command =
        fmt::format(R"(printf 'frames 6\nshot /dev/null\n' | '{}' --data-dir '{}' >/dev/null 2>&1)", drive.string(),
                    folder.DataFolder().string());
    for ([[maybe_unused]] const auto iteration : state)
        if (std::system(command.c_str()) != 0)
            state.SkipWithError("the game did not start");
}

/// The screen is drawn once a game day, so that the peak memory includes the rasters.
void FiveYears(benchmark::State& state) {
    for ([[maybe_unused]] const auto iteration : state) {
        BenchGame bench;
        Offscreen screen(bench.game.GetFont(), 540, 960);
        bench.player.CreateAuthor();
        while (Role::S->Age < Role::lastAge && !Hands::IsBankrupt()) {
            state.counters[fmt::format("MiB_year{}", Role::S->Year())] = PeakMebibytes();
            bench.player.PlayHours(Main::hoursPerDay - 1);
            screen.Draw(bench.GetRuntime());
        }
    }
}

BENCHMARK(StartToTitle)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
BENCHMARK(FiveYears)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

} // namespace
} // namespace ink
