/*
 * Keeps two lists of callbacks for Reset to run: the one-time ones first, the newest leading, then
 * the lasting ones in the order they were registered.
 */
#include "platform/scene/Statics.h"

#include <vector>

namespace ink::Statics {
namespace {

struct Resets {
    std::vector<std::function<void()>> every;
    std::vector<std::function<void()>> next;
};

// Built on first use, because static fields register themselves before main begins.
Resets& TheResets() {
    static Resets resets;
    return resets;
}

} // namespace

void OnEveryReset(std::function<void()> reset) { TheResets().every.push_back(std::move(reset)); }

void OnNextReset(std::function<void()> reset) { TheResets().next.push_back(std::move(reset)); }

void Reset() {
    Resets& resets = TheResets();
    while (!resets.next.empty()) {
        // Taken off the list before it runs, so a callback may register another, which this loop
        // then runs too.
        const auto reset = std::move(resets.next.back());
        resets.next.pop_back();
        reset();
    }
    for (const auto& reset : resets.every)
        reset();
}

} // namespace ink::Statics
