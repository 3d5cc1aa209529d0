/*
 * Picks reader comments for a book from lists in a text resource, and works out their likes.
 * AddCom takes one text from each of several lists, by chance or by the book's figures, and leaves
 * out those that have no entry.
 */
#include "publishing/serialhud/Comments.h"

#include <algorithm>
#include <utility>

#include "framework/tables/TextResource.h"
#include "platform/base/Numbers.h"
#include "platform/device/Device.h"
#include "platform/device/Log.h"
#include "writing/serial/TheUpdateingBookItem.h"

namespace ink {

// A key missing from the resource leaves its list empty, and AddCom then logs and skips it.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Comments, FansGood, FansBad, ChaperGood, ChapterBad, Fitness, LightGood,
                                                JichuGood, UploadSpeedBad)

Comments Comments::Read() { return ReadTextResource<Comments>("Com"); }

std::vector<std::string> Comments::AddCom(const TheUpdateingBookItem& book, const std::string& penName) const {
    constexpr int choices = 5;
    constexpr int lowestJudgedScore = 4;
    constexpr int bestVerdict = 6;
    constexpr int longestBreak = 4;
    constexpr int shortBook = 14;
    constexpr int longBook = 26;

    std::vector<std::string> texts;
    // An index outside the list is logged, not thrown, so the result may be shorter and a text's
    // position doesn't tell which list it came from.
    const auto add = [&texts](const std::vector<std::string>& list, int index, const std::string& prefix = {}) {
        if (index >= 0 && std::cmp_less(index, list.size()))
            texts.push_back(prefix + list[index]);
        else
            Log::Warning("没有第{}条评论", index);
    };
    add(FansGood, RandomInt(0, choices), "@" + penName);
    add(FansBad, RandomInt(0, choices));
    add(Fitness, TruncateToInt(book.FitScoer), "#" + book.Typetext + "/" + book.Themetext + "#");
    // A GoalScoer of 7 gives entry 3; 2 is raised to entry 0, and 12 is held at 6.
    add(JichuGood, std::clamp(TruncateToInt(book.GoalScoer - lowestJudgedScore), 0, bestVerdict));
    add(LightGood, TruncateToInt(book.FitScoer));
    // The list runs from the longest break to none: an Updateday of 0 gives entry 4, 1 gives 3,
    // and 4 or more gives 0.
    add(UploadSpeedBad, longestBreak - std::clamp(TruncateToInt(book.Updateday), 0, longestBreak));
    // Chapters 15 to 25 get neither text, so such a book has at most six comments, and others
    // seven.
    if (book.Chapter <= shortBook)
        add(ChapterBad, RandomInt(0, choices));
    else if (book.Chapter >= longBook)
        add(ChaperGood, RandomInt(0, choices));
    return texts;
}

// Likes fall evenly down the rows: 1000 readers and 5 rows give 800, 600, 400, 200 and 0. The
// product is formed in 64 bits, and before the division so as not to lose the fraction. rows must
// not be zero.
std::int64_t CommentLikes(double readers, int row, int rows) {
    return std::int64_t{TruncateToInt(readers)} * (rows - 1 - row) / rows;
}

} // namespace ink
