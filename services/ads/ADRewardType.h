#pragma once

/// What a rewarded ad can be asked for.
namespace ink::ADRewardType {

inline constexpr const char* EARNMONEY = "EarnMoney";
inline constexpr const char* LightUP = "LightUP";
inline constexpr const char* SkillUP = "SkillUP";
inline constexpr const char* HouseFinsh = "HouseFinsh";
inline constexpr const char* JiajuFinsh = "JiajuFinsh";
inline constexpr const char* MoneyHelp = "MoneyHelp";
inline constexpr const char* PlayGame = "PlayGame";
inline constexpr const char* Empty = "";

} // namespace ink::ADRewardType
