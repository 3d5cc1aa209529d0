/*
 * Works out the price and required house level of the next piece of a kind, or the reason why
 * there is none. OfferFor takes the next row from the house's own list if the house keeps a level
 * for the kind, and otherwise looks in the furniture table. The caller must test `refusal` first,
 * because the other fields are left at their defaults when it is set.
 */
#include "day/shop/FurnitureOffer.h"

#include "day/house/HouseManage.h"
#include "framework/common/CommonUtil.h"
#include "framework/tables/DataTable.h"

namespace ink {
namespace {

constexpr const char* atTopLevel = "已经达到最高等级！";
constexpr const char* atLastRow = "已达到最大等级";

FurnitureOffer OfferRow(const std::vector<Jia>& rows, int index, int houseLevel, const char* refusal) {
    // An index past the end means that the last piece is already owned.
    if (index < 0 || index >= std::ssize(rows))
        return {.refusal = refusal};
    return {.price = rows[static_cast<std::size_t>(index)].Sales, .houseLevel = houseLevel};
}

FurnitureOffer OfferFromTable(const std::string& kindName, int settingLevel) {
    const FurnitureSetting* row = DataTable::FindFurnitureByNameAndLevel(kindName, settingLevel);
    if (row == nullptr)
        return {.refusal = atLastRow};
    return {.price = row->sales, .houseLevel = CommonUtil::ToInt32(row->houseLevel)};
}

} // namespace

FurnitureOffer OfferFor(HouseManage& house, const std::string& kindName, int settingLevel) {
    const FurnitureType kind = FurnitureKindNamed(kindName);
    const int* level = house.LevelField(kind);
    // This is the only path that uses `settingLevel`.
    if (level == nullptr)
        return OfferFromTable(kindName, settingLevel);

    // Dereferenced without a test, so a kind with a level field must also have a list.
    const std::vector<Jia>& rows = *house.B.Of(kind);
    const int owned = house.OwnedLevels(kind);
    switch (kind) {
    // The lists of the first three begin with the starting piece.
    case FurnitureType::Pad:
    case FurnitureType::Bed:
        // The extra row skips the starting piece: with 0 owned the offer is row 1, while a TV with
        // 0 owned gets row 0. Pad and Bed also ask for a house one level above the stored level.
        return OfferRow(rows, owned + 1, *level + 1, atTopLevel);
    case FurnitureType::Bookcase:
        return OfferRow(rows, owned + 1, *level, atTopLevel);
    case FurnitureType::TV:
    case FurnitureType::Air:
        return OfferRow(rows, owned, *level, atTopLevel);
    case FurnitureType::WorkTimeNotice:
        return OfferRow(rows, owned, *level, "已经购买闹钟!");
    default:
        return OfferRow(rows, owned, *level, atLastRow);
    }
}

} // namespace ink
