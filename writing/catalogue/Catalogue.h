#pragma once

#include <algorithm>
#include <array>
#include <string_view>

// The types and themes of novels. Everything refers to them by name; their order is that of the cover pictures and of
// the columns of the fit table.

namespace ink {

inline constexpr std::array<std::string_view, 8> bookTypes{"古代", "言情", "科幻", "恐怖",
                                                           "写实", "推理", "异世", "犯罪"};

inline constexpr std::array<std::string_view, 40> bookThemes{
    "黑客",     "战争",     "宫廷",     "游戏", "末世", "穿越",   "体育竞技", "经商", "太空", "侦探",
    "盗墓",     "超能力",   "反乌托邦", "魔幻", "武侠", "玄幻",   "鬼怪",     "明星", "未来", "黑帮",
    "赛博朋克", "蒸汽朋克", "都市",     "医院", "学校", "克苏鲁", "僵尸",     "怪兽", "求生", "吸血鬼",
    "外星人",   "历史",     "大逃杀",   "探险", "监狱", "SCP",    "悬疑",     "灾难", "同人", "人工智能"};

inline bool IsBookType(std::string_view name) { return std::ranges::find(bookTypes, name) != bookTypes.end(); }
inline bool IsBookTheme(std::string_view name) { return std::ranges::find(bookThemes, name) != bookThemes.end(); }

} // namespace ink
