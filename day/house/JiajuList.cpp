/*
 * Finds the furniture rows of a kind, reads the bonus in a row and turns a table name into a kind.
 * A miss gives null, 0 or None, so callers need no check of their own before reading a bonus.
 */
#include "day/house/JiajuList.h"

#include "framework/common/CommonUtil.h"
#include "framework/tables/SettingIdConstant.h"

namespace ink {

// The pointer refers to a member of this list, so it must not outlive the list.
std::vector<Jia>* JiajuList::Of(FurnitureType kind) {
    switch (kind) {
    case FurnitureType::Pad:
        return &Pad;
    case FurnitureType::Bed:
        return &Bed;
    case FurnitureType::Bookcase:
        return &Bookcase;
    case FurnitureType::TV:
        return &TV;
    case FurnitureType::Air:
        return &Air;
    case FurnitureType::WorkTimeNotice:
        return &WorkTimeNotice;
    case FurnitureType::FansLetterBox:
        return &FansLetterBox;
    case FurnitureType::Pat:
        return &Pat;
    case FurnitureType::RewardShowBox:
        return &RewardShowBox;
    case FurnitureType::MobilePhone:
        return &MobilePhone;
    default:
        return nullptr;
    }
}

int BuffAt(const std::vector<Jia>& rows, int index) {
    // Pieces not owned arrive here as index -1, for example a TV level of 0 less 1, and so add
    // nothing.
    if (index < 0 || index >= std::ssize(rows))
        return 0;
    return CommonUtil::ToInt32(rows[static_cast<std::size_t>(index)].Buff);
}

FurnitureType FurnitureKindNamed(const std::string& name) {
    const auto entry = SettingIdConstant::JiaJuNameIdDic.find(name);
    return entry != SettingIdConstant::JiaJuNameIdDic.end() ? entry->second : FurnitureType::None;
}

} // namespace ink
