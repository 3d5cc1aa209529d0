/*
 * Shows one furniture level in detail and passes on the player's wish to buy it or speed up its
 * build. Init takes the tapped cell and copies its status and table row, OnOpenIng fills in the
 * texts, and OnChangeStatus picks the one button or mark to show. Later changes arrive as events
 * through OnHandle and take the same path. Buying goes to BuyWinOpen, while speeding up writes to
 * LevelUp directly and then redraws the cell.
 */
#include "day/shop/FurnitureBuyHintPanel.h"

#include "day/house/LevelUp.h"
#include "day/shop/BuyWinOpen.h"
#include "day/shop/ShopDisplay.h"
#include "day/shop/SingleLevelFurnitureView.h"
#include "framework/common/CommonUtil.h"
#include "framework/common/PathConstant.h"
#include "framework/events/GameContext.h"
#include "framework/panels/PanelMgr.h"
#include "framework/tables/Rows.h"
#include "platform/scene/ComponentCatalog.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "services/ads/ADController.h"

namespace ink {

void FurnitureBuyHintPanel::Describe(TypeBuilder<FurnitureBuyHintPanel>& type) {
    using Panel = FurnitureBuyHintPanel;
    // The methods below use these handles without a null test, so a field that they use needs its
    // link here.
    type.Inherit<PanelBase>()
        .Link("img_icon", &Panel::img_icon)
        .Link("txt_name", &Panel::txt_name)
        .Link("txt_des", &Panel::txt_des)
        .Link("txt_price", &Panel::txt_price)
        .Link("txt_priceOnNotUnlock", &Panel::txt_priceOnNotUnlock)
        .Link("txt_process", &Panel::txt_process)
        .Link("noADnum", &Panel::noADnum)
        .Link("noADnum1", &Panel::noADnum1)
        .Link("btn_buy", &Panel::btn_buy)
        .Link("btn_accelerate", &Panel::btn_accelerate)
        .Link("btn_emptyClose", &Panel::btn_emptyClose)
        .Link("btn_close", &Panel::btn_close)
        .Link("trans_conditionGrid", &Panel::trans_conditionGrid)
        .Link("btn_unlock", &Panel::btn_unlock)
        .Link("btn_accelerating", &Panel::btn_accelerating)
        .Link("obj_using", &Panel::obj_using)
        .Link("obj_wait", &Panel::obj_wait);
}

// The cell must exist at this point, as it is read without a test. The table row is kept as a
// pointer of its own, so the panel can still read it if the cell goes away.
void FurnitureBuyHintPanel::Init(const PanelArgs& args) {
    singleLevelFurnitureView = ArgumentAt<Handle<SingleLevelFurnitureView>>(args, 0);
    unlockStatus = singleLevelFurnitureView->unlockStatus;
    furnitureSetting = singleLevelFurnitureView->furnitureSetting;
    Event = EventDef::FurnitureBuyHintPanel;
    GameContext::RigsterEvent(Event, *this);
}

void FurnitureBuyHintPanel::OnOpenIng() {
    // Removes the condition and function lines of an earlier opening, since ShowLines only
    // appends.
    Clear();
    PanelBase::OnOpenIng();
    img_icon->SetPicture(PathConstant::ItemIcon(furnitureSetting->uiName));
    txt_name->SetText(furnitureSetting->showName);
    txt_des->SetText(furnitureSetting->des);
    txt_price->SetText(furnitureSetting->sales);
    txt_priceOnNotUnlock->SetText(furnitureSetting->sales);
    ShowTickets();
    ShowLines();

    addBtnListener(
        btn_buy, [this] { BuyFurniture(); }, true);
    addBtnListener(
        btn_accelerate, [this] { Acclelerate(); }, true);
    for (const Handle<Button>& button : {btn_emptyClose, btn_close})
        addBtnListener(
            button, [this] { Close(); }, true);
    // Uses the status copied in Init, so the right button is up before any event arrives.
    OnChangeStatus(unlockStatus);
}

void FurnitureBuyHintPanel::Clear() { ShopDisplay::ClearLines(*trans_conditionGrid); }

void FurnitureBuyHintPanel::OnHandle(const std::any& args) {
    const auto* message = Received<FurnitureBuyHintPanelMessage>(args);
    // Other messages under the same event are ignored, among them the one that BuyWinOpen sends
    // after a purchase, which sets a status but no type.
    if (message != nullptr && message->type == TheMessageType::ChangeFurnitureUnlockStatus)
        OnChangeStatus(message->unlockStatus);
}

void FurnitureBuyHintPanel::OnChangeStatus(FurnitureUnlockStatus status) {
    // Stored first because ButtonForStatus reads the member. For None it returns null, and the
    // buttons and the progress text stay as they were.
    unlockStatus = status;
    const Node* shown = ButtonForStatus();
    if (shown == nullptr)
        return;
    txt_process->SetText(ShopDisplay::PercentDone(LevelUp::S->JiajuJindu, LevelUp::furnitureHours));
    // Every button and mark that ButtonForStatus can return has to be in this list. One left out
    // would never be switched on, nor hidden when another takes its place.
    ShopDisplay::ShowOnly(*shown, {&btn_buy->GetNode(), &btn_accelerate->GetNode(), btn_unlock.Get(),
                                   btn_accelerating.Get(), obj_using.Get(), obj_wait.Get()});
}

void FurnitureBuyHintPanel::BuyFurniture() {
    ShowTickets();
    // The table keeps level and id as text, hence the conversions. BuyJiaju gives its own notice
    // or question, so the panel closes whether or not the purchase can go on.
    BuyWinOpen::S->BuyJiaju(furnitureSetting->name, CommonUtil::ToInt32(furnitureSetting->level),
                            CommonUtil::ToInt32(furnitureSetting->id));
    Close();
}

void FurnitureBuyHintPanel::Acclelerate() {
    ShowTickets();
    // Only the build at the head of the queue can be sped up. For another one the player gets a
    // message and the panel stays open.
    if (!LevelUp::S->IsHeadOfQueue(furnitureSetting->name)) {
        PanelMgr::Instance->OpenFloatWindow("请等待其它家具升级完成");
        return;
    }
    LevelUp::Fj();
    // Holds the name of the furniture, not a flag. The cell compares it with its own name, so it
    // must be set before InitShow for the cell to come out as Accelerating.
    LevelUp::S->JiajuIsaccelerating = furnitureSetting->name;
    OnChangeStatus(FurnitureUnlockStatus::Accelerating);
    // The cell may be gone by now, unlike in Init, so it is tested.
    if (singleLevelFurnitureView)
        singleLevelFurnitureView->InitShow();
    Close();
}

void FurnitureBuyHintPanel::ShowLines() {
    // Conditions are optional and come before the functions. A text such as "a|b" gives two lines.
    if (!furnitureSetting->conditionDes.empty())
        for (const std::string& line : Split(furnitureSetting->conditionDes, '|'))
            ShopDisplay::AddLine(*trans_conditionGrid, ShopDisplay::Line::Condition, line);
    for (const std::string& line : Split(furnitureSetting->functionDes, '|'))
        ShopDisplay::AddLine(*trans_conditionGrid, ShopDisplay::Line::Function, line);
}

void FurnitureBuyHintPanel::ShowTickets() {
    ADController::ShowTicketCount(*noADnum);
    ADController::ShowTicketCount(*noADnum1);
}

// A queued item gets its accelerate button or accelerating mark only at the head of the queue;
// further back, both statuses show the waiting mark. An item second in line with status Updating
// therefore shows `obj_wait`.
Node* FurnitureBuyHintPanel::ButtonForStatus() const {
    const bool isHead = LevelUp::S->IsHeadOfQueue(furnitureSetting->name);
    switch (unlockStatus) {
    case FurnitureUnlockStatus::Locked:
        return btn_unlock.Get();
    case FurnitureUnlockStatus::CanBuy:
        return &btn_buy->GetNode();
    case FurnitureUnlockStatus::Using:
        return obj_using.Get();
    case FurnitureUnlockStatus::Updating:
        return isHead ? &btn_accelerate->GetNode() : obj_wait.Get();
    case FurnitureUnlockStatus::Accelerating:
        return isHead ? btn_accelerating.Get() : obj_wait.Get();
    case FurnitureUnlockStatus::None:
        break;
    }
    return nullptr;
}

void FurnitureBuyHintPanel::Close() { PanelMgr::Instance->ClosePanel(*this); }

} // namespace ink
