// What a frame costs. docs/performance.md lists the budgets and what was measured.

#include <benchmark/benchmark.h>

#include "day/author/Role.h"
#include "day/clock/Main.h"
#include "platform/scene/Scene.h"
#include "platform/sdl/Offscreen.h"
#include "tools/bench/BenchGame.h"
#include "writing/serial/TheUpdatingBook.h"

namespace ink {
namespace {

constexpr int morning = 9;
constexpr int dusk = 19;
constexpr int night = 21;

void OpenGallery(BenchGame& bench) {
    LoadScene("Gallery");
    bench.driver.Frames(2);
}

void BeginAChapter(BenchGame& bench) {
    bench.player.CreateAuthor();
    bench.player.PlayHours(20 * Main::hoursPerDay);
    // Going hour by hour stops the loop exactly at nine, with the clock running and writing under
    // way, so all the writing benchmarks start from the same kind of moment.
    while (!TheUpdatingBook::UpWriting || !Main::TimeFlow || Main::S->time() != morning)
        bench.player.PlayHours(1);
    TheUpdatingBook::CurrentBook().NowZiShu = 0;
}

void MeasureDrawing(benchmark::State& state, BenchGame& bench) {
    Offscreen screen(bench.game.GetFont(), 540, 960);
    // One drawing before the clock starts keeps whatever only the first drawing has to prepare out
    // of the measured ones.
    screen.Draw(bench.GetRuntime());
    for ([[maybe_unused]] const auto iteration : state)
        screen.Draw(bench.GetRuntime());
}

void GalleryStep(benchmark::State& state) {
    BenchGame bench;
    OpenGallery(bench);
    for ([[maybe_unused]] const auto iteration : state)
        bench.driver.Frames(1);
}

void GalleryDraw(benchmark::State& state) {
    BenchGame bench;
    OpenGallery(bench);
    MeasureDrawing(state, bench);
}

void WritingStep(benchmark::State& state) {
    BenchGame bench;
    BeginAChapter(bench);
    for ([[maybe_unused]] const auto iteration : state) {
        bench.driver.Frames(1);
        // An interruption stops the game clock, and without clearing it the remaining iterations
        // would measure a standing game.
        if (!Main::TimeFlow)
            bench.player.GetHands().ClearInterruptions();
        // The same working day, and the same chapter, over and over.
        if (Main::S->time() > 2 * morning) {
            // Past 18:00 the day goes back to 9:00 with full energy, so neither evening nor
            // tiredness ends the writing during a long run.
            Main::S->SetTime(morning);
            Role::SetEnegy(Role::fullEnergy);
        }
        // Emptying the chapter after each frame keeps it from ever being finished.
        TheUpdatingBook::CurrentBook().NowZiShu = 0;
    }
    if (!TheUpdatingBook::UpWriting)
        state.SkipWithError("the writing stopped");
}

void WritingDrawByDay(benchmark::State& state) {
    BenchGame bench;
    BeginAChapter(bench);
    MeasureDrawing(state, bench);
}

/// The same chapter at another hour of the same evening: the night overlay is two-thirds in at 19:00 and whole at
/// 21:00, when the author still writes.
void MeasureDrawingAt(benchmark::State& state, int hour) {
    BenchGame bench;
    BeginAChapter(bench);
    Main::S->SetTime(hour);
    // The hour is set by a jump, so two frames run for the scene to follow it before anything is
    // drawn.
    bench.driver.Frames(2);
    MeasureDrawing(state, bench);
}

void WritingDrawAtDusk(benchmark::State& state) { MeasureDrawingAt(state, dusk); }

void WritingDrawAtNight(benchmark::State& state) { MeasureDrawingAt(state, night); }

/// The window draws only when the tree's revision moves, so "drawings" must be 0.
void PausedStep(benchmark::State& state) {
    BenchGame bench;
    BeginAChapter(bench);
    bench.driver.Tap("btn_pause");
    // Five seconds of frames let whatever the tap set moving come to rest; the revision read next
    // is the baseline.
    bench.driver.Frames(5 * framesPerSecond);
    const std::uint64_t revision = bench.GetRuntime().GetTree().Revision();
    for ([[maybe_unused]] const auto iteration : state)
        bench.driver.Frames(1);
    // A total over all iterations, not a rate: one change in 50,000 steps shows as 1.
    state.counters["drawings"] = static_cast<double>(bench.GetRuntime().GetTree().Revision() - revision);
}

BENCHMARK(GalleryStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(GalleryDraw)->Unit(benchmark::kMillisecond);
// With a fixed count the library need not call the function repeatedly to find one, which would
// replay the twenty days of BeginAChapter each time.
BENCHMARK(WritingStep)->Unit(benchmark::kMicrosecond)->Iterations(50'000);
BENCHMARK(WritingDrawByDay)->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(WritingDrawAtDusk)->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(WritingDrawAtNight)->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(PausedStep)->Unit(benchmark::kMicrosecond)->Iterations(50'000);

} // namespace
} // namespace ink
