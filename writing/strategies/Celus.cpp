/*
 * Reads the strategy table from its text resource and finds the strategy for a pair of keywords.
 */
#include "writing/strategies/Celus.h"

#include <algorithm>

#include "framework/tables/TextResource.h"

namespace ink {

// The field names double as JSON keys, so renaming a field breaks reading the table, and a missing
// key throws.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Celus, ID, T1, T2, N1, Name, Des)

std::vector<Celus> ReadStrategies() { return ReadTextResource<std::vector<Celus>>("Celue"); }

Celus FindStrategy(const std::vector<Celus>& strategies, std::string_view first, std::string_view second) {
    // Searches from the back, so of two rows with the same pair the later one wins.
    const auto found = std::find_if(strategies.rbegin(), strategies.rend(), [&](const Celus& strategy) {
        return (strategy.T1 == first && strategy.T2 == second) || (strategy.T1 == second && strategy.T2 == first);
    });
    return found != strategies.rend() ? *found : Celus{};
}

} // namespace ink
