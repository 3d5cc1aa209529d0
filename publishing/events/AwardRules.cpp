/*
 * Grades a book for the award and works out what a prize brings. PrizeFor picks the prize, and the
 * other functions look up its row in a constant table.
 */
#include "publishing/events/AwardRules.h"

#include <algorithm>
#include <array>

#include "platform/base/Numbers.h"

namespace ink {
namespace {

struct Terms {
    Prize prize;
    const char* numeral;
    /// So many new readers, and as many new fans.
    float newcomers;
    /// More fans on top: a share of those that the author has, up to a limit.
    float fanShare;
    float fanLimit;
    float purse;
};

// Each Prize needs a row here, None included, because TermsOf uses the search result without
// checking it.
constexpr std::array<Terms, 4> allTerms{{{Prize::First, "一", 5000, 0.3F, 90000, 20000},
                                         {Prize::Second, "二", 3000, 0.2F, 60000, 10000},
                                         {Prize::Third, "三", 1000, 0.1F, 30000, 5000},
                                         {Prize::None, "空", 0, 0, 0, 0}}};

const Terms& TermsOf(Prize prize) { return *std::ranges::find(allTerms, prize, &Terms::prize); }

} // namespace

Prize PrizeFor(double shownScore, int chapter) {
    if (shownScore >= 9.5 && chapter >= 30)
        return Prize::First;
    if (shownScore >= 9.0 && chapter >= 21)
        return Prize::Second;
    if (shownScore >= 8.5 || (shownScore >= 8.0 && chapter >= 11))
        return Prize::Third;
    return Prize::None;
}

const char* PrizeNumeral(Prize prize) { return TermsOf(prize).numeral; }

PrizeGains GainsOf(Prize prize, double fans, float siteParam) {
    constexpr float authorsShare = 0.5F;
    const Terms& terms = TermsOf(prize);
    // For a first prize and 100000 fans the share is 30000, so 35000 fans come. From 300000 fans
    // on the limit holds the gain at 95000. A siteParam of 1 pays 20000 * 0.5 = 10000.
    return {.readers = terms.newcomers,
            .fans = std::min(static_cast<float>(fans) * terms.fanShare, terms.fanLimit) + terms.newcomers,
            .money = TruncateToInt64(siteParam * terms.purse * authorsShare)};
}

} // namespace ink
