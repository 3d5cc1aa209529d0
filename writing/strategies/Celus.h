#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ink {

/// The update strategies by what they do. The numbers are their ids.
enum class Strategy {
    None = -1,
    RefundInspiration,
    RestoreEnergy,
    MoreReaders,
    MoreFans,
    MoreHotness,
    WriteFaster,
    DoubleScoreRise,
    NoIdleDecay,
    Tips,
    LowerNeed,
    FillPits,
    Nothing,
    NoScoreCap,
    MoreSales,
    MoreBoxOffice,
};

inline constexpr int strategyCount = 15;

/// One update strategy, named by two keywords in either order.
struct Celus {
    std::string ID;
    std::string T1;
    std::string T2;
    /// Whether the author has discovered it.
    bool N1 = false;
    std::string Name;
    std::string Des;
};

/// The text resource "Celue", in the order of the ids.
std::vector<Celus> ReadStrategies();

/// An empty record when the pair names no strategy.
Celus FindStrategy(const std::vector<Celus>& strategies, std::string_view first, std::string_view second);

} // namespace ink
