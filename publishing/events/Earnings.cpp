/*
 * Turns a book's market value into a television fee, a number of copies sold at launch and a first
 * day's box office. MarketValue::Of gathers the inputs from the book, its site, the saved role
 * data and the author's title. Each formula then multiplies the audience by a standing made of
 * site and title, and cuts off the fraction.
 */
#include "publishing/events/Earnings.h"

#include "RoleInfo.pb.h"
#include "day/author/Role.h"
#include "day/author/RoleManager.h"
#include "framework/common/CommonUtil.h"
#include "framework/tables/DataTable.h"
#include "platform/base/Numbers.h"
#include "publishing/sites/BookNet.h"
#include "save/record/RoleDataModel.h"
#include "writing/serial/TheUpdateingBookItem.h"

namespace ink {
namespace {

// The mix of single and double precision below is part of the rules: it decides the last yuan.
constexpr double yuanPerReader = 0.05;
constexpr float copiesPerReader = 0.05F;

double Audience(const MarketValue& value, double perReader) {
    return value.readers * perReader + value.pay + value.lastShare;
}

// A negative index means that no title applies, and the worth is then 0. The formulas still give
// something in that case, because each standing has a constant 1 in it.
float WorthOfTitle() {
    const int rung = RoleManager::Instance().GetRoleTitleSettingIndex(TruncateToInt64(Role::Fans));
    return rung < 0 ? 0 : CommonUtil::ToFloat(DataTable::_roleTitleList.at(static_cast<std::size_t>(rung)).worth);
}

} // namespace

MarketValue MarketValue::Of(const TheUpdateingBookItem& book) {
    return {.readers = book.Users,
            .pay = BookNet::S->Money(book.Net),
            .lastShare = RoleDataModel::Instance().GetBookData().forechapterdingyueshouru(),
            .siteParam = BookNet::S->GetNetParam(book.Net),
            .worth = WorthOfTitle()};
}

// With 1000 readers, pay 100, share 51, siteParam 1 and worth 3, the audience is 50 + 100 + 51 =
// 201 and the standing 1.48 + 1 + 1 - 0.7 = 2.78, so 201 * 3 * 2.78 = 1676.34 gives 1676.
int TvFee(const MarketValue& value) {
    constexpr double markup = 3;
    constexpr double siteWeight = 1.48;
    constexpr float worthDivisor = 3;
    constexpr double discount = 0.7;
    const double fame = value.worth / worthDivisor;
    const double standing = static_cast<double>(value.siteParam) * siteWeight + 1.0 + fame - discount;
    return TruncateToInt(Audience(value, yuanPerReader) * markup * standing);
}

int CopiesSoldAtLaunch(const MarketValue& value) {
    constexpr float worthDivisor = 20;
    // This sum is done in float and widened afterwards. For the same book it is 1 + 1 + 0.15 =
    // 2.15, and 201 * 2.15 gives 432 copies.
    const double standing = value.siteParam + 1 + value.worth / worthDivisor;
    return TruncateToInt(Audience(value, copiesPerReader) * standing);
}

std::int64_t FirstDayBoxOffice(const MarketValue& value) {
    constexpr double markup = 3;
    constexpr float siteDivisor = 5;
    constexpr double discount = 0.74;
    constexpr double firstDayDivisor = 5;
    // The title counts in full here. For the same book the standing is 0.2 + 1 + 3 = 4.2, and 603
    // * (4.2 - 0.74) / 5 = 417.276 gives 417.
    const double standing = value.siteParam / siteDivisor + 1 + value.worth;
    return TruncateToInt64(Audience(value, yuanPerReader) * markup * (standing - discount) / firstDayDivisor);
}

} // namespace ink
