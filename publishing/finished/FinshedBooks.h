#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ink {

/// What remains of a finished book. The members stand in the order of its saved form.
struct FinshedBooks {
    std::string Name;
    std::string Net;
    /// The total income.
    std::int64_t Money = 0;
    /// Readers and words, as they are shown.
    std::string Dingyue;
    std::string Zishu;
    /// Copies sold, and the box office.
    std::int64_t Chuban = 0;
    std::int64_t Piaofang = 0;
    int Award = 0;
    std::string Scoer;
    std::string Type;
    std::string Theme;
    /// The states of the update contract and of the revenue share.
    int Qianyue = 0;
    int Shangjia = 0;

    bool operator==(const FinshedBooks&) const = default;
};

/// The whole content of "FinshLits.json", with its final line break.
std::string FinishedBooksToJson(const std::vector<FinshedBooks>& books);
/// Takes each record's members by position, whatever their keys. Nothing when the text is no such list.
std::optional<std::vector<FinshedBooks>> ParseFinishedBooks(std::string_view text);

} // namespace ink
