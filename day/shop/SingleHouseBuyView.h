#pragma once

#include "framework/panels/SingleViewBase.h"

namespace ink {

struct HouseSetting;

/// One house of the shop: what it offers, its price, and whether it is owned, for sale, being built or out of reach.
class SingleHouseBuyView : public SingleViewBase {
public:
    static void Describe(TypeBuilder<SingleHouseBuyView>& type);
    /// Takes a const HouseSetting*.
    void Init(const PanelArgs& args) override;
    void OnOpenIng() override;
    void Clear() override;

    void RefreshShow();
    void OnBuyBtnClick();
    void OnADClick();

    const HouseSetting* houseSetting = nullptr;

private:
    void SetBtnStatus();
    void ShowProcess();
    void ShowTickets();
    /// By how many levels this house is larger than the author's.
    int LevelsAhead() const;

    int houseLevel = 0;
    Handle<Image> img_icon, img_processMask;
    Handle<Label> txt_title, txt_des, txt_price, txt_building, txt_process, noADnum, noADnum1;
    Handle<Button> btn_buy, btn_accelerate;
    Handle<Node> trans_conditionGrid, btn_accelerating, trans_acquired, trans_cannotBuy, trans_building;
};

} // namespace ink
