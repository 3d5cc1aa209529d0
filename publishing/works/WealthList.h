#pragma once

#include <cstdint>
#include <vector>

#include "publishing/works/Rank.h"

/// The writers' wealth list, with the rows in which the works panel shows it.
namespace ink::WealthList {

/// The author's position from 0: before the first rival who has less, or else behind them all.
std::size_t PlaceOf(std::int64_t money, const std::vector<RoleRank>& rivals);
/// The rivals with the author in that position.
std::vector<RoleRank> WithAuthor(std::vector<RoleRank> rivals, const RoleRank& author);

/// Puts one pooled row under `grid` for each entry: medals for the first three, and the author's own in red.
void ShowRows(Node& grid, const std::vector<RoleRank>& rows);
/// Returns the rows to their pools.
void ClearRows(Node& grid);

} // namespace ink::WealthList
