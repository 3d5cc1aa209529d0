/*
 * Ties the family names of furniture to their FurnitureType values: the map goes from name to
 * kind, and FurnitureName searches it for the way back.
 */
#include "framework/tables/SettingIdConstant.h"

namespace ink::SettingIdConstant {

const std::map<std::string, FurnitureType> JiaJuNameIdDic{
    {"Pad", FurnitureType::Pad},
    {"Bed", FurnitureType::Bed},
    {"Bookcase", FurnitureType::Bookcase},
    {"TV", FurnitureType::TV},
    {"Air", FurnitureType::Air},
    {"WorkTimeNotice", FurnitureType::WorkTimeNotice},
    {"FansLetterBox", FurnitureType::FansLetterBox},
    {"Pat", FurnitureType::Pat},
    {"RewardShowBox", FurnitureType::RewardShowBox},
    {"MobilePhone", FurnitureType::MobilePhone},
};

// A kind without an entry, such as FurnitureType::None, gives "None", so a new kind needs an entry
// above.
std::string FurnitureName(FurnitureType type) {
    for (const auto& [name, each] : JiaJuNameIdDic)
        if (each == type)
            return name;
    return "None";
}

} // namespace ink::SettingIdConstant
