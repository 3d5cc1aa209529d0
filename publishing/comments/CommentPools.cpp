/*
 * Sorts the comment table into pools by occasion and chooses what the readers say next. The
 * constructor files each row through PoolOf, DrawFor names the pools that suit the state of the
 * book, and DrawComment takes from a pool a row that is not on show. ShowCommentContentTxt then
 * fills in the chosen text. The pools hold pointers into the table, so the table must outlive them
 * and keep its rows in place.
 */
#include "publishing/comments/CommentPools.h"

#include <algorithm>
#include <array>

#include "framework/common/CommonUtil.h"
#include "framework/tables/Rows.h"
#include "platform/device/Device.h"
#include "platform/device/Log.h"
#include "writing/serial/TheUpdateingBookItem.h"

namespace ink {

CommentPools::CommentPools(const std::vector<CommentSetting>& table, std::string_view bookTheme) : theme(bookTheme) {
    for (const CommentSetting& row : table)
        if (CommentList* pool = PoolOf(row))
            pool->push_back(&row);
}

// A row about the book's theme leaves the everyday pools, but not those of special occasions.
CommentList* CommentPools::PoolOf(const CommentSetting& row) {
    // The first match wins, so a row lands in one pool at most. A "goodMoreThan6" row about the
    // book's theme goes to curThemeComment alone, while an "inBegin" row with that theme stays in
    // commentInBegin. An unknown comtype gives null, and the constructor skips the row.
    const auto is = [&row](std::string_view comtype) { return row.comtype == comtype; };
    const std::array<std::pair<bool, CommentList*>, 11> candidates{{
        {is("inBegin"), &commentInBegin},
        {is("inEndBad"), &commentInEndBad},
        {is("inEndGood"), &commentInEndGood},
        {is("redBagGood"), &redBagCommentGood},
        {is("redBagBad"), &redBagCommentBad},
        {!theme.empty() && row.comThemeName == theme, &curThemeComment},
        {is("goodMoreThan6"), &commentGoodMoreThan6},
        {is("goodLessThan6"), &commentGoodLessThan6},
        {is("badLessThan6"), &commentBadLessThan6},
        {is("badMoreThan6"), &commentBadMoreThan6},
        {is("commonMiddle"), &middle},
    }};
    for (const auto& [suits, pool] : candidates)
        if (suits)
            return pool;
    return nullptr;
}

std::vector<const CommentList*> CommentPools::DrawFor(const TheUpdateingBookItem& book) const {
    constexpr int firstJudgedChapter = 3;
    constexpr int longestCutShortBook = 10;
    constexpr double passMark = 6.0;
    constexpr std::size_t smallestThemePool = 5;
    // The order must match that of the weights below, because the drawn index is read as a Mood.
    enum Mood { Praise, Blame, Neutral, Theme };

    if (book.Chapter < firstJudgedChapter)
        return {&commentInBegin};
    if (book.IsEndAnnounced())
        return {book.End <= longestCutShortBook ? &commentInEndBad : &commentInEndGood};

    // A score of 6.0 counts as liked. The weights add up to 100, so a liked book is praised in 50
    // draws of 100 and blamed in 20, and a disliked one the other way round.
    const bool liked = book.GoalScoer >= passMark;
    const int mood = CommonUtil::GetIndexByWeight(liked ? std::vector{50, 20, 15, 15} : std::vector{20, 50, 15, 15});
    if (mood == Praise)
        return {liked ? &commentGoodMoreThan6 : &commentGoodLessThan6};
    if (mood == Blame)
        return {liked ? &commentBadMoreThan6 : &commentBadLessThan6};
    // A theme with fewer than five rows falls through to the middle pool, which then gets 30 draws
    // of 100 instead of 15. Naming the pool twice makes the caller draw two comments from it.
    if (mood == Theme && curThemeComment.size() >= smallestThemePool)
        return {&curThemeComment, &curThemeComment};
    return {&middle};
}

const CommentSetting* DrawComment(const CommentList& pool, const CommentList& shown) {
    if (pool.empty()) {
        Log::Info("为0？");
        return nullptr;
    }
    const CommentSetting* drawn = RandomEntry(pool);
    if (std::ranges::find(shown, drawn) == shown.end())
        return drawn;
    // This search runs in table order and compares texts, so another row with the same words as a
    // shown one is passed over.
    for (const CommentSetting* other : pool)
        if (std::ranges::none_of(shown, [other](const CommentSetting* each) { return each->des == other->des; }))
            return other;
    return nullptr;
}

// One pass, so that a title or pen name which looks like a placeholder stays as it was typed.
std::string ShowCommentContentTxt(std::string_view text, const TheUpdateingBookItem& book, const std::string& penName) {
    const std::array<std::pair<std::string_view, std::string>, 4> values{{
        {"[小说名字]", book.Name},
        {"[题材]", book.Themetext},
        {"[作者名字]", penName},
        {"[章节数]", std::to_string(book.Chapter)},
    }};
    std::string filled;
    while (!text.empty()) {
        const auto value = std::ranges::find_if(values, [&](const auto& each) { return text.starts_with(each.first); });
        if (value != values.end()) {
            filled += value->second;
            text.remove_prefix(value->first.size());
        } else {
            // Copying a single byte is enough for Chinese text too: in UTF-8 the "[" that opens a
            // placeholder cannot occur inside a longer character.
            filled += text.front();
            text.remove_prefix(1);
        }
    }
    return filled;
}

} // namespace ink
