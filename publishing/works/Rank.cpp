/*
 * Loads the text resource once, when the component is created, and turns its flat lists into typed
 * rows anew for each call.
 */
#include "publishing/works/Rank.h"

#include "framework/tables/TextResource.h"
#include "platform/base/Numbers.h"

namespace ink {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(RANK, RoleRank, BookRank)

namespace {

/// A last name that has no number is left out.
template <class Row> std::vector<Row> Pairs(const std::vector<std::string>& entries) {
    std::vector<Row> rows;
    // Five entries give the pairs at 0 and 2, and the loop ends at 4 because 4 + 1 is not below 5.
    // Written as `size() - 1`, the bound would wrap round on an empty list.
    for (std::size_t i = 0; i + 1 < entries.size(); i += 2) {
        const std::optional<int> number = ParseNumber<int>(entries[i + 1]);
        if (!number)
            throw FatalError("the text resource Rank has no number after " + entries[i]);
        rows.push_back({entries[i], *number});
    }
    return rows;
}

} // namespace

void Rank::OnCreate() {
    S = this;
    rank = ReadTextResource<RANK>("Rank");
}

std::vector<RoleRank> Rank::Rivals() const { return Pairs<RoleRank>(rank.RoleRank); }

std::vector<Book_Ms> Rank::Books() const { return Pairs<Book_Ms>(rank.BookRank); }

} // namespace ink
