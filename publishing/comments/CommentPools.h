#pragma once

#include <string_view>
#include <vector>

namespace ink {

struct CommentSetting;

/// Rows of the comment table.
using CommentList = std::vector<const CommentSetting*>;

/// The comment table, sorted by the occasions that its rows suit.
struct CommentPools {
    CommentPools() = default;
    /// `theme` is that of the book in progress, or empty.
    CommentPools(const std::vector<CommentSetting>& table, std::string_view theme);

    CommentList commentInBegin, commentInEndBad, commentInEndGood;
    CommentList redBagCommentGood, redBagCommentBad;
    CommentList curThemeComment;
    CommentList commentGoodMoreThan6, commentGoodLessThan6, commentBadLessThan6, commentBadMoreThan6, middle;
};

} // namespace ink
