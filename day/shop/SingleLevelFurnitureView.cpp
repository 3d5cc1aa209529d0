/*
 * Shows one furniture level as a cell and opens its detail panel when tapped. The status is not
 * stored in the save or the table but worked out in StatusOf from the owned levels, the house, the
 * author's record and the build queue. InitShow does this anew on each call, so whoever changes
 * one of these has to call it for the cell to follow. The detail panel copies the resulting status
 * when it opens.
 */
#include "day/shop/SingleLevelFurnitureView.h"

#include "day/author/Role.h"
#include "day/house/HouseManage.h"
#include "day/house/LevelUp.h"
#include "day/shop/FurnitureBuyHintPanel.h"
#include "day/shop/ShopDisplay.h"
#include "framework/common/CommonUtil.h"
#include "framework/common/PathConstant.h"
#include "framework/panels/PanelMgr.h"
#include "framework/tables/Rows.h"
#include "platform/scene/ComponentCatalog.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace ink {
namespace {

using Status = FurnitureUnlockStatus;

// The house level counts for every kind. The row's condition is a number of fans for the letter
// box and a JiangCount for the show box; for other kinds it has no effect.
bool IsUnlocked(const FurnitureSetting& row, FurnitureType kind) {
    if (HouseManage::S->HouseLevel < CommonUtil::ToInt32(row.houseLevel))
        return false;
    const int condition = CommonUtil::ToInt32(row.condition);
    if (kind == FurnitureType::FansLetterBox)
        return Role::Fans >= condition;
    if (kind == FurnitureType::RewardShowBox)
        return Role::JiangCount() >= condition;
    return true;
}

Status StatusOf(const FurnitureSetting& row) {
    const auto kind = static_cast<FurnitureType>(CommonUtil::ToInt32(row.type));
    const int owned = HouseManage::S->OwnedLevels(kind);
    const int level = CommonUtil::ToInt32(row.level);
    // Levels count from 0, so with 2 owned, levels 0 and 1 are in use, level 2 is next and level 3
    // is locked.
    if (owned > level)
        return Status::Using;
    if (owned < level || !IsUnlocked(row, kind))
        return Status::Locked;
    // The queue is searched by name, which does not tell levels apart. That works because only the
    // next level gets this far.
    if (!LevelUp::S->IsQueued(row.name))
        return Status::CanBuy;
    return LevelUp::S->JiajuIsaccelerating == row.name ? Status::Accelerating : Status::Updating;
}

} // namespace

void SingleLevelFurnitureView::Describe(TypeBuilder<SingleLevelFurnitureView>& type) {
    using View = SingleLevelFurnitureView;
    type.PicturePath("sprt_red", &View::sprt_red)
        .PicturePath("sprt_white", &View::sprt_white)
        .Link("btn", &View::btn)
        .Link("img_outFrame", &View::img_outFrame)
        .Link("img_icon", &View::img_icon)
        .Link("img_process", &View::img_process)
        .Link("trans_mask", &View::trans_mask)
        .Link("trans_lock", &View::trans_lock)
        .Link("txt_process", &View::txt_process);
}

void SingleLevelFurnitureView::Init(const PanelArgs& args) {
    // Points to the table row, which has to outlive the cell.
    furnitureSetting = ArgumentAt<const FurnitureSetting*>(args, 0);
}

void SingleLevelFurnitureView::OnOpenIng() {
    GetNode().SetName("Furniture" + furnitureSetting->id);
    addBtnListener(
        btn, [this] { OnBtnClick(); }, false);
    InitShow();
}

void SingleLevelFurnitureView::InitShow() {
    unlockStatus = StatusOf(*furnitureSetting);
    const bool locked = unlockStatus == Status::Locked;
    const bool queued = unlockStatus == Status::Updating || unlockStatus == Status::Accelerating;
    // The hour count belongs to the build at the head of the queue. A queued item further back
    // therefore shows 0% and a full mask.
    const int hours = queued && LevelUp::S->IsHeadOfQueue(furnitureSetting->name) ? LevelUp::S->JiajuJindu : 0;

    img_icon->SetPicture(PathConstant::ItemIcon(furnitureSetting->uiName));
    img_outFrame->SetPicture(unlockStatus == Status::Using ? sprt_red : sprt_white);
    trans_mask->SetActive(locked || queued);
    trans_lock->SetActive(locked);
    img_process->SetFill(ShopDisplay::ShareLeft(hours, LevelUp::furnitureHours));
    // Switches the label's parent, so whatever else sits under that node is hidden with it.
    txt_process->GetNode().Parent()->SetActive(queued);
    txt_process->SetText(ShopDisplay::PercentDone(hours, LevelUp::furnitureHours));
}

void SingleLevelFurnitureView::OnBtnClick() {
    PanelMgr& panels = *PanelMgr::Instance;
    // The panel's Init reads its first argument as a handle to this type, so `this` has to be
    // wrapped rather than passed as a plain pointer.
    panels.OpenPanelByType<FurnitureBuyHintPanel>(ObjectPoolSingle::FurnitureBuyHintPanel, panels.GetPanelParent(),
                                                  {Handle(this)});
}

} // namespace ink
