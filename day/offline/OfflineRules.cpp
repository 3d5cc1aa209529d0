/*
 * Does the sums behind offline income: it reads the server's time, turns spans into whole minutes
 * and turns a book's base into money. Nothing here keeps state.
 */
#include "day/offline/OfflineRules.h"

#include "framework/common/CommonUtil.h"
#include "platform/base/Numbers.h"

namespace ink::OfflineRules {
namespace {

constexpr std::int64_t millisecondsPerSecond = 1000;
constexpr std::int64_t secondsPerMinute = 60;
constexpr double sharePerReader = 0.05;

/// A book earns its base `payouts` times in every `periodMinutes`.
constexpr double payouts = 24;
constexpr double periodMinutes = 720;

// A base of 30 gives 30 * 24 / 720, which is 1 a minute.
double RatePerMinute(double base) { return base * payouts / periodMinutes; }

} // namespace

std::int64_t ParseServerTime(std::string_view answer) {
    constexpr std::string_view key = R"("time_long":)";
    const std::size_t at = answer.find(key);
    if (at == std::string_view::npos)
        return 0;
    const std::string_view rest = answer.substr(at + key.size());
    // Drops the closing brace, so "5000}" becomes 5000 milliseconds and then 5 seconds.
    const std::string_view withoutBrace = rest.substr(0, rest.size() - 1);
    return CommonUtil::ToInt64(withoutBrace) / millisecondsPerSecond;
}

std::int64_t MinutesBetween(std::int64_t start, std::int64_t now) {
    return now > start ? SaturatingSubtract(now, start) / secondsPerMinute : 0;
}

double Base(std::int64_t readers, int sitePay, int lastChapterShare) {
    // 100 readers, a site pay of 20 and a chapter share of 5 give 5 + 20 + 5 = 30.
    return static_cast<double>(readers) * sharePerReader + sitePay + lastChapterShare;
}

std::int64_t Earned(double base, std::int64_t minutes) {
    // Rounds once, at the end: base 40 over 10 minutes is 13.33, so 13.
    return RoundToInt64(RatePerMinute(base) * static_cast<double>(minutes));
}

std::int64_t Estimated(double base, std::int64_t minutes) {
    return RoundToInt64(base * (static_cast<double>(minutes) * payouts) / periodMinutes);
}

std::int64_t Collected(double base, std::int64_t minutes) {
    // Rounds the rate before multiplying: base 40 gives 1 a minute, so 10 minutes pay 10.
    return SaturatingMultiply(minutes, RoundToInt64(RatePerMinute(base)));
}

} // namespace ink::OfflineRules
