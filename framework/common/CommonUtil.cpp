/*
 * Turns the texts of design tables into numbers, nested lists and awards, and builds weighted
 * draws and the fame title on top of them. The list readers are stacked: each splits at its own
 * separator and hands the pieces to the reader one level down, until single numbers are left.
 * SplitAwards and the weighted draw on texts use these same readers, so a malformed number becomes
 * 0 there too.
 */
#include "framework/common/CommonUtil.h"

#include <cmath>
#include <numeric>

#include "day/author/RoleManager.h"
#include "framework/common/RandomManager.h"
#include "framework/tables/DataTable.h"
#include "platform/base/Numbers.h"
#include "platform/base/Strings.h"
#include "platform/device/Log.h"

namespace ink::CommonUtil {
namespace {

// Converts piece by piece and keeps the order and the number of pieces, so positions in the result
// match those in the text.
template <class Result>
std::vector<Result> Each(const std::vector<std::string>& pieces, Result (*convert)(std::string_view)) {
    std::vector<Result> results;
    results.reserve(pieces.size());
    for (const std::string& piece : pieces)
        results.push_back(convert(piece));
    return results;
}

} // namespace

int ToInt32(std::string_view str) { return ParseNumber<int>(str).value_or(0); }

std::int64_t ToInt64(std::string_view str) { return ParseNumber<std::int64_t>(str).value_or(0); }

std::uint64_t ToUInt64(std::string_view str) { return ParseNumber<std::uint64_t>(str).value_or(0); }

float ToFloat(std::string_view str) {
    const std::optional<float> number = ParseNumber<float>(str);
    // An empty text is an ordinary blank cell and gives 0 silently; other unreadable text gives 0
    // as well, but leaves a trace in the log.
    if (!number && !str.empty())
        Log::Error("str无法转float---{}", str);
    return number.value_or(0);
}

int ToInt32(double val) {
    const std::int64_t rounded = RoundToInt64(val);
    // Clamping changes just the values that do not fit an int, so 3000000000 gives 0 and not the
    // largest int.
    return rounded == ClampToInt(rounded) ? ClampToInt(rounded) : 0;
}

std::vector<int> SplitCfgOneDepth(std::string_view source) { return Each<int>(Split(source, '|'), ToInt32); }

std::vector<std::vector<int>> SplitCfg(std::string_view source) { return Each(Split(source, '$'), SplitCfgOneDepth); }

std::vector<std::vector<std::vector<int>>> SplitThreeCfg(std::string_view source) {
    return Each(Split(source, ','), SplitCfg);
}

std::vector<AwardData> SplitAwards(std::string_view source) {
    std::vector<AwardData> awards;
    // "1|5|20$0" gives one award of type 1, id 5 and count 20: the lone "0" is a group of one
    // number and is dropped. Numbers after the third are ignored.
    for (const std::vector<int>& group : SplitCfg(source))
        if (group.size() >= 3)
            awards.push_back({static_cast<AwardType>(group[0]), group[1], group[2]});
    return awards;
}

int GetIndexByWeight(const std::vector<int>& weights) {
    // Summed in 64 bits, so that large weights cannot overflow an int.
    const std::int64_t sum = std::accumulate(weights.begin(), weights.end(), std::int64_t{0});
    const int drawn = RandomManager::Next(1, ClampToInt(sum + 1));
    std::int64_t start = 1;
    // Each position owns as many consecutive numbers as its weight, counted from 1. With weights
    // 10, 0 and 30 the draw is from 1 to 40: 1 to 10 gives position 0, 11 to 40 gives position 2,
    // and position 1 is never drawn.
    for (std::size_t i = 0; i < weights.size(); start += weights[i++])
        if (drawn >= start && drawn < start + weights[i])
            return static_cast<int>(i);
    return 0;
}

int GetIndexByWeight(const std::vector<std::string>& weights) { return GetIndexByWeight(Each<int>(weights, ToInt32)); }

std::string Mingqi(double fans) {
    // The fraction is cut off, not rounded, so 999.9 fans count as 999. A negative index means
    // that no title applies, and the text stays empty.
    const int rung = RoleManager::Instance().GetRoleTitleSettingIndex(TruncateToInt64(fans));
    return rung < 0 ? std::string() : DataTable::_roleTitleList.at(static_cast<std::size_t>(rung)).title;
}

} // namespace ink::CommonUtil
