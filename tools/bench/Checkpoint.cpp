/*
 * Times repeated CheckpointSave calls on a fresh game whose list of finished books is filled to
 * thirty, by the wall clock, since waiting for the disk is part of the cost.
 */
#include <benchmark/benchmark.h>

#include "publishing/finished/FinshBook.h"
#include "save/slots/ArchiveMgr.h"
#include "tools/bench/BenchGame.h"

namespace ink {
namespace {

constexpr int booksOfALongCareer = 30;

/// Two slots, gathered, checked, written and flushed to the disk of the temporary folder.
void Checkpoint(benchmark::State& state) {
    BenchGame bench;
    bench.player.CreateAuthor();
    const FinshedBooks book{"山河旧梦", "终点网", 123'456, "12000", "80万", 5000, 0, 2, "8.4", "古代", "武侠", 2, 2};
    FinshBook::S->F_books.assign(booksOfALongCareer, book);
    ArchiveMgr::Instance->SetOpenArchiveNum(1);
    for ([[maybe_unused]] const auto iteration : state)
        ArchiveMgr::Instance->CheckpointSave(CheckpointOrder::OpenFirst);
    // A failed save may be quick, so a logged error or an empty slot 1 voids the figure.
    if (Log::ErrorCount() > 0 || !ArchiveMgr::Instance->allArchiveMsgs[1])
        state.SkipWithError("the game was not saved");
}

BENCHMARK(Checkpoint)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace ink
