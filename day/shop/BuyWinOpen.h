#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/TemplateName.h"

namespace ink {

class SingleBuyFurnitureView;
class SingleHouseBuyView;

/// The shop, with a tab for houses and one for furniture. A purchase is tested, asked about, paid, and then handed to
/// LevelUp as a build.
class BuyWinOpen : public Component {
public:
    static inline Handle<BuyWinOpen> S;

    static void Describe(TypeBuilder<BuyWinOpen>& type);
    void OnCreate() override { S = this; }

    void CreatBuyWin();
    /// Does nothing when the shop is not open.
    void CloseBuyWin();

    /// The two tabs.
    void OnHouseClick();
    void CheckJJ();
    void OnJiaJuClick() { CheckJJ(); }
    void RefreshFurnitureStatus(const std::string& name);

    void BuyHouse(SingleHouseBuyView& row);
    void BuyHouseconfirm(Handle<SingleHouseBuyView> row);
    /// `name` is that of the kind; the level and the id are those of the table row.
    void BuyJiaju(const std::string& name, int settingLevel, int settingId);
    void BuyJiajuConfirm(const std::string& name, int settingId);

    /// The open window.
    Handle<Node> Obj_theBuyWin;

private:
    void CheckHouse();
    void ClearHouse();
    void ClearFurniture();
    void ShowTab(bool house);

    TemplateName BuyWin;
    /// The prices that the open question named.
    int HouseMoney = 0;
    int JiajuMoney = 0;

    Handle<Node> trans_singleHouseBuyViewGrid;
    Handle<Node> trans_singleBuyFurnitureGrid;
    Handle<Node> obj_houseWB;
    Handle<Node> obj_jiaJuWB;
    Handle<Button> btn_house;
    Handle<Button> btn_jiaJu;
    std::vector<Handle<SingleBuyFurnitureView>> singleBuyFurnitureViewList;
};

} // namespace ink
