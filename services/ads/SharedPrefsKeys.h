#pragma once

/// Keys of the preference store.
namespace ink::SharedPrefsKeys {

inline constexpr const char* REWARD_COUNT = "@0";
inline constexpr const char* REWARD_STOP_TIME = "@1";
inline constexpr const char* AGREED_AGREEMENTS = "@2";

} // namespace ink::SharedPrefsKeys
