/*
 * Connects the buttons of the house and the shop with HouseManage, BuyWinOpen and LevelUp. The
 * shop window is closed from its pressed button, whereas the furniture window is closed by LevelUp
 * itself.
 */
#include "day/house/HouseManage.h"
#include "day/house/LevelUp.h"
#include "day/shop/BuyWinOpen.h"
#include "framework/sound/AuditionManage.h"
#include "platform/scene/ComponentCatalog.h"
#include "progress/hub/CloseCreat.h"

namespace ink {

void CloseCreat::DescribeHouse(TypeBuilder<CloseCreat>& type) {
    type.Operation("HouseLevelUP", &CloseCreat::HouseLevelUP)
        .Operation("CreatBuyWin", &CloseCreat::CreatBuyWin)
        .Operation("CloseBuyWin", &CloseCreat::CloseBuyWin)
        .Operation("BuyHouse", &CloseCreat::BuyHouse)
        .Operation("CloseJiaju", &CloseCreat::CloseJiaju)
        .Operation("Jiasu", &CloseCreat::Jiasu);
}

void CloseCreat::HouseLevelUP() { HouseManage::S->Shengji(); }

void CloseCreat::CreatBuyWin() {
    AuditionManage::PlayClick();
    BuyWinOpen::S->CreatBuyWin();
}

void CloseCreat::CloseBuyWin(Node& pressed) {
    AuditionManage::PlayClick();
    // The shop is found by its instance name, so renaming the template means changing this string.
    Close(pressed, "BuyWin(Clone)");
}

void CloseCreat::BuyHouse() { AuditionManage::PlayClick(); }

void CloseCreat::CloseJiaju() {
    AuditionManage::PlayClick();
    LevelUp::S->Close();
}

void CloseCreat::Jiasu() {
    // Fh runs only while HouseLevel is set; at any other time the press has no effect.
    if (LevelUp::S->HouseLevel)
        LevelUp::Fh();
}

} // namespace ink
