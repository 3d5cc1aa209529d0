/*
 * Decodes and encodes UTF-8 and offers plain byte-wise text helpers. Trim returns a view into its
 * argument, which must outlive it, while the other functions return values of their own.
 */
#include "platform/base/Strings.h"

#include <iterator>

#include <utf8cpp/utf8.h>

namespace ink {

std::u32string DecodeUtf8(std::string_view text) {
    // The padding keeps a sequence that is cut off at the end from being taken for a fault of the caller.
    const std::string padded = std::string(text) + ' ';
    std::string valid;
    utf8::replace_invalid(padded.begin(), padded.end(), std::back_inserter(valid));
    std::u32string decoded;
    // The padding space is valid and stays last, so leaving out one byte removes exactly that.
    utf8::utf8to32(valid.begin(), valid.end() - 1, std::back_inserter(decoded));
    return decoded;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string encoded;
    utf8::utf32to8(text.begin(), text.end(), std::back_inserter(encoded));
    return encoded;
}

int Utf16Length(std::string_view text) {
    int length = 0;
    // Characters above 0xFFFF take a surrogate pair in UTF-16.
    for (const char32_t character : DecodeUtf8(text))
        length += character > 0xFFFF ? 2 : 1;
    return length;
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (;;) {
        const std::size_t end = text.find(separator);
        // When no separator is left, `end` is npos and the piece is the whole rest; "a,,b" gives
        // "a", "" and "b".
        pieces.emplace_back(text.substr(0, end));
        if (end == std::string_view::npos)
            return pieces;
        text.remove_prefix(end + 1);
    }
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view whiteSpace = " \t\r\n\v\f";
    const std::size_t first = text.find_first_not_of(whiteSpace);
    if (first == std::string_view::npos)
        return text.substr(text.size());
    return text.substr(first, text.find_last_not_of(whiteSpace) - first + 1);
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` is found at 0 forever, hence the check. Inserted text is not searched again:
    // "aaa" with "aa" to "b" gives "ba".
    for (std::size_t at = text.find(from); at != std::string_view::npos && !from.empty(); at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

} // namespace ink
