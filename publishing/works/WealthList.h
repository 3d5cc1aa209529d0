#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "publishing/works/Rank.h"

/// The writers' wealth list, as the works panel and the author's profile show it.
namespace ink::WealthList {

/// The author's position from 0: before the first rival who has less, or else behind them all.
std::size_t PlaceOf(std::int64_t money, const std::vector<RoleRank>& rivals);
/// The rivals with the author in that position.
std::vector<RoleRank> WithAuthor(std::vector<RoleRank> rivals, const RoleRank& author);

using MoneyText = std::string (*)(std::int64_t);

/// Puts one pooled row, 440 x 44 or a little higher, under `grid` for each entry: medals for the first three, and the
/// author's name in red. Give the grid a column layout.
void ShowRows(Node& grid, const std::vector<RoleRank>& rows, MoneyText moneyText);
/// Returns the rows to their pools.
void ClearRows(Node& grid);

} // namespace ink::WealthList
