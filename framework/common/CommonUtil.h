#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/tables/DesignTypes.h"

/// Reads the texts of the design tables without ever failing: what does not parse counts as 0. In lists, "|"
/// separates numbers, "$" groups of numbers and "," lists of groups; empty pieces are kept.
namespace ink::CommonUtil {

int ToInt32(std::string_view str);
std::int64_t ToInt64(std::string_view str);
std::uint64_t ToUInt64(std::string_view str);
/// Logs a text that is neither empty nor a number.
float ToFloat(std::string_view str);
/// The nearest integer, a half going to the even neighbour; 0 outside the range.
int ToInt32(double val);

std::vector<int> SplitCfgOneDepth(std::string_view source);
std::vector<std::vector<int>> SplitCfg(std::string_view source);
std::vector<std::vector<std::vector<int>>> SplitThreeCfg(std::string_view source);
/// The groups of type, id and count in a list of rewards or costs; "0" and the empty text hold none.
std::vector<AwardData> SplitAwards(std::string_view source);

/// A position drawn by weight; 0 when no weight is positive.
int GetIndexByWeight(const std::vector<int>& weights);
int GetIndexByWeight(const std::vector<std::string>& weights);

/// The fame title that so many fans earn.
std::string Mingqi(double fans);

} // namespace ink::CommonUtil
