#pragma once

#include "framework/events/EventCenter.h"
#include "framework/events/TheMessage.h"
#include "framework/panels/PanelBase.h"

namespace ink {

class SingleLevelFurnitureView;
struct FurnitureSetting;

/// The details of one furniture level, with the one button or mark that its status calls for.
class FurnitureBuyHintPanel : public PanelBase, public INode {
public:
    static void Describe(TypeBuilder<FurnitureBuyHintPanel>& type);
    /// Takes a handle to the cell that was tapped.
    void Init(const PanelArgs& args) override;
    void OnOpenIng() override;
    void Clear() override;
    void OnHandle(const std::any& args) override;

    void OnChangeStatus(FurnitureUnlockStatus status);
    void BuyFurniture();
    void Acclelerate();

private:
    void ShowLines();
    void ShowTickets();
    /// Null for no status.
    Node* ButtonForStatus() const;
    void Close();

    const FurnitureSetting* furnitureSetting = nullptr;
    FurnitureUnlockStatus unlockStatus = FurnitureUnlockStatus::None;
    Handle<SingleLevelFurnitureView> singleLevelFurnitureView;

    Handle<Image> img_icon;
    Handle<Label> txt_name, txt_des, txt_price, txt_priceOnNotUnlock, txt_process, noADnum, noADnum1;
    Handle<Button> btn_buy, btn_accelerate, btn_emptyClose, btn_close;
    Handle<Node> trans_conditionGrid, btn_unlock, btn_accelerating, obj_using, obj_wait;
};

} // namespace ink
