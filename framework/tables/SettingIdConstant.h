#pragma once

#include <map>
#include <string>

#include "framework/tables/DesignTypes.h"

/// The rows of the design tables that code refers to directly.
namespace ink::SettingIdConstant {

inline constexpr int moneyId = 10001;
inline constexpr int item_freeADTime = 10002;
inline constexpr int emptyCommentId = 10549;

inline constexpr int Property_EnvirId = 10001;
inline constexpr int Property_RoleId = 10002;
inline constexpr int Property_StoryId = 10003;
inline constexpr int Property_PenId = 10004;
inline constexpr int Property_SpeedId = 10005;
inline constexpr int Property_Strenth = 10006;
inline constexpr int Property_LightId = 10007;
inline constexpr int Property_FansId = 10008;
inline constexpr int Property_Sub = 10009;
inline constexpr int Property_ReDu = 10010;
inline constexpr int Property_ReMen = 10011;

inline constexpr int Activity_WriteId = 10001;
inline constexpr int Activity_PlayMobilePhoneId = 10002;
inline constexpr int Activity_GoToParkId = 10003;
inline constexpr int Activity_WanderStreetId = 10004;
inline constexpr int Activity_PlayVideoGameId = 10005;
inline constexpr int Activity_GoToLibraryId = 10006;
inline constexpr int Activity_GoToKTVId = 10007;
inline constexpr int Activity_GoToArtId = 10008;
inline constexpr int Activity_GoToCinemaId = 10009;
inline constexpr int Activity_GoToConcert = 10010;
inline constexpr int Activity_TeachWritingId = 10011;
inline constexpr int Activity_GhostwriteId = 10012;

inline constexpr int Study_Speed = 10001;
inline constexpr int Study_Env = 10002;
inline constexpr int Study_Role = 10003;
inline constexpr int Study_Sto = 10004;
inline constexpr int Study_Pen = 10005;

/// The four phones, from the one that every author owns to the best.
inline constexpr int Furniture_XiaoLingTong = 10030;
inline constexpr int Furniture_HongMi = 10031;
inline constexpr int Furniture_HuaWei = 10032;
inline constexpr int Furniture_Switch = 10033;

/// The kinds of furniture by the family names that the furniture table and the saves use.
extern const std::map<std::string, FurnitureType> JiaJuNameIdDic;

/// The family name of a kind; "None" for none.
std::string FurnitureName(FurnitureType type);

} // namespace ink::SettingIdConstant
