/*
 * Shows one kind of furniture as a name and a row of level cells. BuyWinOpen passes in the table
 * rows of the kind, and opening the view builds a cell from each. After a purchase only the
 * existing cells are redrawn, through RefreshFurnitureShow.
 */
#include "day/shop/SingleBuyFurnitureView.h"

#include "day/shop/SingleLevelFurnitureView.h"
#include "framework/common/CommonUtil.h"
#include "framework/panels/PanelMgr.h"
#include "framework/tables/Rows.h"
#include "platform/scene/ComponentCatalog.h"
#include "platform/ui/Label.h"

namespace ink {

void SingleBuyFurnitureView::Describe(TypeBuilder<SingleBuyFurnitureView>& type) {
    type.Link("trans_grid", &SingleBuyFurnitureView::trans_grid).Link("txt_name", &SingleBuyFurnitureView::txt_name);
}

void SingleBuyFurnitureView::Init(const PanelArgs& args) { furnitureSettingList = ArgumentAt<FurnitureRows>(args, 0); }

void SingleBuyFurnitureView::Clear() {
    // The cells and their handles go together, so that RefreshFurnitureShow, which does not test
    // the handles, never meets a closed cell.
    PanelMgr::Instance->CloseAllSingle(*trans_grid);
    singleLevelFurnitureViewList.clear();
}

// Takes the name from the first row to stand for the whole kind; `at` throws if the list is empty.
const std::string& SingleBuyFurnitureView::KindName() const { return furnitureSettingList.at(0)->name; }

void SingleBuyFurnitureView::RefreshFurnitureShow() {
    for (const Handle<SingleLevelFurnitureView>& cell : singleLevelFurnitureViewList)
        cell->InitShow();
}

void SingleBuyFurnitureView::InitShow() {
    // Without this, opening the view again would add a second set of cells.
    Clear();
    txt_name->SetText(furnitureSettingList.at(0)->typeName);
    CreateSingleLevelFurnitureList();
}

void SingleBuyFurnitureView::CreateSingleLevelFurnitureList() {
    // Level -1 marks the piece that the author starts with, which is not for sale. Levels -1, 0
    // and 1 give two cells.
    constexpr int startingPiece = -1;
    for (const FurnitureSetting* row : furnitureSettingList)
        if (CommonUtil::ToInt32(row->level) != startingPiece)
            singleLevelFurnitureViewList.push_back(PanelMgr::Instance->OpenSingle<SingleLevelFurnitureView>(
                ObjectPoolSingle::SingleLevelFurnitureView, trans_grid, {row}));
}

} // namespace ink
