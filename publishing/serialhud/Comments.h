#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ink {

struct TheUpdateingBookItem;

/// What readers write on a book's comment sheet: the text resource "Com".
struct Comments {
    static Comments Read();

    /// The six or seven comments on the book as it stands. A list that is too short adds none.
    std::vector<std::string> AddCom(const TheUpdateingBookItem& book, const std::string& penName) const;

    /// One of the first five of each is drawn.
    std::vector<std::string> FansGood, FansBad, ChaperGood, ChapterBad;
    /// By the fit score.
    std::vector<std::string> Fitness, LightGood;
    /// By the shown score.
    std::vector<std::string> JichuGood;
    /// From the longest break to none.
    std::vector<std::string> UploadSpeedBad;
};

/// The likes fall evenly from the top row to the last, which has none.
std::int64_t CommentLikes(double readers, int row, int rows);

} // namespace ink
