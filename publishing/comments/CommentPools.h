#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ink {

struct CommentSetting;
struct TheUpdateingBookItem;

/// Rows of the comment table.
using CommentList = std::vector<const CommentSetting*>;

/// The comment table, sorted by the occasions that its rows suit.
struct CommentPools {
    CommentPools() = default;
    /// `bookTheme` is that of the book in progress, or empty.
    CommentPools(const std::vector<CommentSetting>& table, std::string_view bookTheme);

    /// Draws what the readers say next about the book: the pool of each comment, of which there may be two.
    std::vector<const CommentList*> DrawFor(const TheUpdateingBookItem& book) const;

    std::string theme;
    CommentList commentInBegin, commentInEndBad, commentInEndGood;
    CommentList redBagCommentGood, redBagCommentBad;
    CommentList curThemeComment;
    CommentList commentGoodMoreThan6, commentGoodLessThan6, commentBadLessThan6, commentBadMoreThan6, middle;

private:
    CommentList* PoolOf(const CommentSetting& row);
};

/// A random comment of the pool. If that one is shown already, the first whose text is not; null when there is none.
const CommentSetting* DrawComment(const CommentList& pool, const CommentList& shown);

/// The text with the book's title, theme and chapter and the pen name in place of their placeholders.
std::string ShowCommentContentTxt(std::string_view text, const TheUpdateingBookItem& book, const std::string& penName);

} // namespace ink
