#pragma once

#include <string>

namespace ink {

class HouseManage;

/// What the shop asks for the next level of a kind of furniture.
struct FurnitureOffer {
    /// Why there is nothing to buy; empty when there is.
    std::string refusal{};
    /// As the table writes it.
    std::string price{};
    /// The smallest house level that it is sold for.
    int houseLevel = 0;
};

/// `settingLevel` chooses the row for a kind whose level the house does not keep, which is the phone.
FurnitureOffer OfferFor(HouseManage& house, const std::string& kindName, int settingLevel);

} // namespace ink
