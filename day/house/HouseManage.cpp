/*
 * Answers questions about the levels of the author's furniture and sorts the furniture table by
 * kind. Levels live partly in fields of this class and partly in the role's record; LevelField
 * finds the field of a kind, and OwnedLevels falls back on the record where there is none.
 * OnCreate builds the sorted lists.
 */
#include "day/house/HouseManage.h"

#include <algorithm>
#include <array>

#include "framework/common/CommonUtil.h"
#include "framework/tables/DataTable.h"
#include "platform/scene/ComponentCatalog.h"
#include "platform/ui/Image.h"
#include "save/record/RoleDataModel.h"

namespace ink {

void HouseManage::Describe(TypeBuilder<HouseManage>& type) {
    type.Link("HouseLive", &HouseManage::HouseLive)
        .Link("HouseGlow", &HouseManage::HouseGlow)
        .Link("DeskGlow", &HouseManage::DeskGlow)
        .PicturePath("HouseTemplates", &HouseManage::HouseTemplates)
        .PicturePath("DeskTemplates", &HouseManage::DeskTemplates)
        .PicturePath("BedTemplates", &HouseManage::BedTemplates)
        .PicturePath("BookcaseTemplates", &HouseManage::BookcaseTemplates)
        .PicturePath("AirControlTemplates", &HouseManage::AirControlTemplates)
        .PicturePath("TVtemplates", &HouseManage::TVtemplates)
        .PicturePath("NightSkies", &HouseManage::NightSkies)
        .PicturePath("HouseGlows", &HouseManage::HouseGlows)
        .PicturePath("DeskGlows", &HouseManage::DeskGlows)
        .TemplatePath("Roleimg", &HouseManage::Roleimg);
}

void HouseManage::OnCreate() {
    S = this;
    InitJiaJuList();
}

// The level is held within the table, so 0 gives 999, 2 gives 3999, and 7 gives 9999 like 4.
// Clamping as int matters: as an unsigned size a negative level would become huge and get the
// highest cap instead of the lowest.
int HouseManage::GetMaxLight() const {
    constexpr std::array capByCabinet{999, 1999, 3999, 6999, 9999};
    return capByCabinet.at(static_cast<std::size_t>(std::clamp<int>(RewardShowBoxControl, 0, capByCabinet.size() - 1)));
}

// The bookcase field starts at firstBookcase, which is taken off to get a count. TV and air
// conditioning have their own functions, so for these three kinds the result can differ from the
// raw value behind LevelField.
int HouseManage::OwnedLevels(FurnitureType kind) {
    switch (kind) {
    case FurnitureType::Bookcase:
        return BookCase - firstBookcase;
    case FurnitureType::TV:
        return GetCurTVLevel();
    case FurnitureType::Air:
        return GetCurAirControlLevel();
    default:
        const int* level = LevelField(kind);
        return level != nullptr ? *level : RoleDataModel::Instance().FindCurFurnitureLevelByType(kind);
    }
}

// Gives the address of the field, so a caller can change the level through it. Kinds without a
// field give null, which has to be tested before use.
int* HouseManage::LevelField(FurnitureType kind) {
    switch (kind) {
    case FurnitureType::Pad:
        return &DeskLevel;
    case FurnitureType::Bed:
        return &BedLevel;
    case FurnitureType::Bookcase:
        return &BookCase;
    case FurnitureType::TV:
        return &TVlevel;
    case FurnitureType::Air:
        return &AirControl;
    case FurnitureType::WorkTimeNotice:
        return &WorkTimeNoticeControl;
    case FurnitureType::FansLetterBox:
        return &FansLetterBoxControl;
    case FurnitureType::Pat:
        return &PatControl;
    case FurnitureType::RewardShowBox:
        return &RewardShowBoxControl;
    default:
        return nullptr;
    }
}

void HouseManage::InitJiaJuList() {
    // Starting from empty keeps a second call from adding every row again.
    B = {};
    for (const FurnitureSetting& row : DataTable::_furnitureList)
        if (std::vector<Jia>* rows = B.Of(static_cast<FurnitureType>(CommonUtil::ToInt32(row.type))))
            rows->push_back({row.num, row.level, row.buff, row.sales});
}

} // namespace ink
