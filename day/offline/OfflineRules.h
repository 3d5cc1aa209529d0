#pragma once

#include <cstdint>
#include <string_view>

/// The arithmetic of what finished books earn in real time. A book's `base` is its income for half an hour.
namespace ink::OfflineRules {

/// The Unix seconds in the time server's answer, whose last member is "time_long"; 0 for any other text.
std::int64_t ParseServerTime(std::string_view answer);
/// Whole minutes; 0 unless `now` is later.
std::int64_t MinutesBetween(std::int64_t start, std::int64_t now);

double Base(std::int64_t readers, int sitePay, int lastChapterShare);

// The three amounts round at different points, so they can differ by a little.

/// What a book has earned in so many minutes.
std::int64_t Earned(double base, std::int64_t minutes);
/// What is shown as waiting.
std::int64_t Estimated(double base, std::int64_t minutes);
/// What a collection pays.
std::int64_t Collected(double base, std::int64_t minutes);

} // namespace ink::OfflineRules
