/*
 * Shows one house for sale and keeps its button and progress in step with the build. What appears
 * depends on how far the house is above the current one and on the build flags in LevelUp, which
 * all rows share. Buying goes through BuyWinOpen, which calls RefreshShow on this row once the
 * purchase is confirmed; speeding up is handled here.
 */
#include "day/shop/SingleHouseBuyView.h"

#include "day/house/HouseManage.h"
#include "day/house/LevelUp.h"
#include "day/shop/BuyWinOpen.h"
#include "day/shop/ShopDisplay.h"
#include "framework/common/CommonUtil.h"
#include "framework/common/PathConstant.h"
#include "framework/tables/Rows.h"
#include "platform/scene/ComponentCatalog.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "services/ads/ADController.h"

namespace ink {

void SingleHouseBuyView::Describe(TypeBuilder<SingleHouseBuyView>& type) {
    using View = SingleHouseBuyView;
    type.Link("img_icon", &View::img_icon)
        .Link("img_processMask", &View::img_processMask)
        .Link("txt_title", &View::txt_title)
        .Link("txt_des", &View::txt_des)
        .Link("txt_price", &View::txt_price)
        .Link("txt_building", &View::txt_building)
        .Link("txt_process", &View::txt_process)
        .Link("noADnum", &View::noADnum)
        .Link("noADnum1", &View::noADnum1)
        .Link("btn_buy", &View::btn_buy)
        .Link("btn_accelerate", &View::btn_accelerate)
        .Link("btn_accelerating", &View::btn_accelerating)
        .Link("trans_conditionGrid", &View::trans_conditionGrid)
        .Link("trans_acquired", &View::trans_acquired)
        .Link("trans_cannotBuy", &View::trans_cannotBuy)
        .Link("trans_building", &View::trans_building);
}

void SingleHouseBuyView::Init(const PanelArgs& args) {
    houseSetting = ArgumentAt<const HouseSetting*>(args, 0);
    // The table has the level as text; the number is kept for the comparison in LevelsAhead.
    houseLevel = CommonUtil::ToInt32(houseSetting->level);
}

void SingleHouseBuyView::OnOpenIng() {
    GetNode().SetName("House" + houseSetting->level);
    img_icon->SetPicture(PathConstant::HouseIcon(houseSetting->level));
    txt_title->SetText(houseSetting->name);
    txt_des->SetText(houseSetting->des);
    txt_price->SetText("购买费用：" + houseSetting->Price + "元");
    ShowTickets();

    // The last part is the condition and those before it are functions: "a|b|c" gives two function
    // lines and one condition. The loop finds the last part by its address, so it has to iterate
    // by reference, and an earlier part with the same text is not mistaken for it.
    const std::vector<std::string> lines = Split(houseSetting->functionAndCondition, '|');
    for (const std::string& line : lines)
        ShopDisplay::AddLine(*trans_conditionGrid,
                             &line == &lines.back() ? ShopDisplay::Line::Condition : ShopDisplay::Line::Function, line);

    addBtnListener(
        btn_buy, [this] { OnBuyBtnClick(); }, false);
    addBtnListener(
        btn_accelerate, [this] { OnADClick(); }, false);
    RefreshShow();
}

// OnOpenIng only appends lines, so a reused view needs this to have run before it opens again.
void SingleHouseBuyView::Clear() { ShopDisplay::ClearLines(*trans_conditionGrid); }

void SingleHouseBuyView::RefreshShow() {
    SetBtnStatus();
    ShowProcess();
}

void SingleHouseBuyView::OnBuyBtnClick() {
    BuyWinOpen::S->BuyHouse(*this);
    ShowTickets();
}

void SingleHouseBuyView::OnADClick() {
    // With no house under construction there is nothing to speed up.
    if (!LevelUp::S->HouseLevel)
        return;
    LevelUp::Fh();
    ShowTickets();
    // Set before SetBtnStatus, which reads it to swap the accelerate button for the accelerating
    // mark.
    LevelUp::S->houseIsaccelerating = true;
    SetBtnStatus();
}

// The order of the tests matters. Owned and out-of-reach houses are settled first, because the
// build flags are not tied to a row and would otherwise show on those too. Accelerating comes
// before building, since HouseLevel is normally still set during a sped-up build.
void SingleHouseBuyView::SetBtnStatus() {
    Node* shown = &btn_buy->GetNode();
    if (LevelsAhead() <= 0)
        shown = trans_acquired.Get();
    else if (LevelsAhead() > HouseManage::houseLevelStep)
        shown = trans_cannotBuy.Get();
    else if (LevelUp::S->houseIsaccelerating)
        shown = btn_accelerating.Get();
    else if (LevelUp::S->HouseLevel)
        shown = &btn_accelerate->GetNode();
    ShopDisplay::ShowOnly(*shown, {trans_acquired.Get(), trans_cannotBuy.Get(), btn_accelerating.Get(),
                                   &btn_accelerate->GetNode(), &btn_buy->GetNode()});
}

void SingleHouseBuyView::ShowProcess() {
    // If the step were 1 and the author lived at level 2, level 3 would be within reach and level
    // 4 locked.
    const bool locked = LevelsAhead() > HouseManage::houseLevelStep;
    const bool building = !locked && LevelsAhead() > 0 && LevelUp::S->HouseLevel;
    // The overlay serves two purposes, a locked house and one being built; for other houses it is
    // hidden.
    trans_building->SetActive(locked || building);
    if (building) {
        // The mask shrinks as the build goes on, while the percentage grows.
        img_processMask->SetFill(ShopDisplay::ShareLeft(LevelUp::S->HouseJindu, LevelUp::houseHours));
        txt_building->SetText("建造中");
        txt_process->SetText(ShopDisplay::PercentDone(LevelUp::S->HouseJindu, LevelUp::houseHours));
    } else {
        // A locked house is covered completely. The text set next also reaches houses that are for
        // sale or owned, but their overlay is hidden.
        img_processMask->SetFill(locked ? 1 : 0);
        txt_building->SetText("未解锁");
        txt_process->SetText("");
    }
}

void SingleHouseBuyView::ShowTickets() {
    ADController::ShowTicketCount(*noADnum);
    ADController::ShowTicketCount(*noADnum1);
}

// Zero or less means that the author already has this house or a larger one.
int SingleHouseBuyView::LevelsAhead() const { return houseLevel - HouseManage::S->HouseLevel; }

} // namespace ink
