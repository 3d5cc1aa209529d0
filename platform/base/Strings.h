#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace ink {

/// All texts are UTF-8. Bytes that are not valid decode to the replacement character.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

/// The length that the game's rules count: one for a Chinese character, two for most emoji.
int Utf16Length(std::string_view text);

/// Keeps empty pieces, so an empty text gives one empty piece.
std::vector<std::string> Split(std::string_view text, char separator);
std::string_view Trim(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

struct StringHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
};

/// A hash map that can be searched without building a std::string.
template <class T> using StringMap = std::unordered_map<std::string, T, StringHash, std::equal_to<>>;

} // namespace ink
