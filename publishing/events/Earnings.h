#pragma once

#include <cstdint>

namespace ink {

struct TheUpdateingBookItem;

/// All that decides what a book fetches from publishers and studios.
struct MarketValue {
    /// Gathers the figures of a book, its website and its author.
    static MarketValue Of(const TheUpdateingBookItem& book);

    double readers = 0;
    /// The website's pay for a chapter.
    int pay = 0;
    /// The revenue share of the last chapter.
    int lastShare = 0;
    float siteParam = 0;
    /// The worth of the author's title.
    float worth = 0;
};

int TvFee(const MarketValue& value);
int CopiesSoldAtLaunch(const MarketValue& value);
std::int64_t FirstDayBoxOffice(const MarketValue& value);

} // namespace ink
