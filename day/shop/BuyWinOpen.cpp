/*
 * Runs the shop window: it fills the two tabs from the data tables, tests a purchase, has it
 * confirmed and then charges for it. A house row or the furniture detail panel calls BuyHouse or
 * BuyJiaju, which stores the price and opens a question. The button of that question calls the
 * matching confirm method, which takes the stored price from the money and starts or queues the
 * build in LevelUp. CreatBuyWin has to run before a tab is switched, because the tab methods use
 * the nodes that it looks up.
 */
#include "day/shop/BuyWinOpen.h"

#include <algorithm>

#include <fmt/format.h>

#include "day/clock/Main.h"
#include "day/house/HouseManage.h"
#include "day/house/LevelUp.h"
#include "day/shop/FurnitureOffer.h"
#include "day/shop/SingleBuyFurnitureView.h"
#include "day/shop/SingleHouseBuyView.h"
#include "framework/common/CommonUtil.h"
#include "framework/common/PathConstant.h"
#include "framework/confirm/Event.h"
#include "framework/events/EventCenter.h"
#include "framework/events/TheMessage.h"
#include "framework/panels/PanelMgr.h"
#include "framework/sound/AuditionManage.h"
#include "framework/tables/DataTable.h"
#include "framework/ui/UIUtil.h"
#include "platform/scene/ComponentCatalog.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "progress/counters/AchievementManager.h"
#include "publishing/notices/Tongzhi.h"
#include "save/slots/ArchiveMgr.h"

namespace ink {
namespace {

constexpr const char* tooExpensive = "钱不够啊！";

/// The kinds in the order in which they first occur in the table.
std::vector<FurnitureRows> FurnitureByKind() {
    // The groups hold pointers into the table, not copies. Rows of types 3, 5, 3 give two groups:
    // the first and third row, then the second. No group is ever empty, since a new one gets its
    // row at once, so `front()` is valid in the search.
    std::vector<FurnitureRows> kinds;
    for (const FurnitureSetting& row : DataTable::_furnitureList) {
        const auto kind =
            std::ranges::find_if(kinds, [&](const FurnitureRows& rows) { return rows.front()->type == row.type; });
        (kind != kinds.end() ? *kind : kinds.emplace_back()).push_back(&row);
    }
    return kinds;
}

void ShowTabButton(Button& tab, bool chosen) {
    // The picture is set after this call, so it is the one that stays on the chosen tab.
    UIUtil::ShowTab(tab, chosen);
    if (chosen)
        tab.GetNode().Get<Image>()->SetPicture(PathConstant::img_activeBtnChooseTwo);
}

/// The message has no type, so the detail panel, which closed when the question opened, does not act on it.
void AnnounceQueued() {
    FurnitureBuyHintPanelMessage message;
    message.unlockStatus = FurnitureUnlockStatus::Updating;
    EventCenter::Call(EventDef::FurnitureBuyHintPanel, message);
}

} // namespace

void BuyWinOpen::Describe(TypeBuilder<BuyWinOpen>& type) { type.TemplatePath("BuyWin", &BuyWinOpen::BuyWin); }

// The nodes are found by their path in the template, so renaming one there means changing its path
// here.
void BuyWinOpen::CreatBuyWin() {
    Node& window = UIUtil::InstantiateStretched(BuyWin, *FindInScene("Event2"));
    Obj_theBuyWin = &window;
    UIUtil::PanelScale(*window.Find("Buys"));

    trans_singleHouseBuyViewGrid = window.Find("Buys/bg/HouseWB/House/scroll/grid");
    trans_singleBuyFurnitureGrid = window.Find("Buys/bg/JiaWB/JiaJuList/Mask/Content");
    obj_houseWB = window.Find("Buys/bg/HouseWB");
    obj_jiaJuWB = window.Find("Buys/bg/JiaWB");
    btn_house = window.Find<Button>("Buys/bg/btn_house");
    btn_jiaJu = window.Find<Button>("Buys/bg/btn_jiaJu");
    btn_house->onClick.Add(*this, [this] { OnHouseClick(); });
    btn_jiaJu->onClick.Add(*this, [this] { CheckJJ(); });
    // The shop opens on the furniture tab. This comes last because CheckJJ already uses the grids
    // and tab buttons found above.
    CheckJJ();
}

// The list of row handles is not emptied here; RefreshFurnitureStatus tests each handle before
// using it.
void BuyWinOpen::CloseBuyWin() {
    if (Obj_theBuyWin)
        Obj_theBuyWin->Destroy();
}

void BuyWinOpen::OnHouseClick() {
    AuditionManage::PlayClick();
    CheckHouse();
}

void BuyWinOpen::CheckJJ() {
    AuditionManage::PlayClick();
    ShowTab(false);
    // The rows are rebuilt on every visit to the tab, so the old ones must go first or each kind
    // would be listed twice.
    ClearFurniture();
    for (const FurnitureRows& rows : FurnitureByKind())
        singleBuyFurnitureViewList.push_back(PanelMgr::Instance->OpenSingle<SingleBuyFurnitureView>(
            ObjectPoolSingle::SingleBuyFurnitureView, trans_singleBuyFurnitureGrid, {rows}));
}

void BuyWinOpen::RefreshFurnitureStatus(const std::string& name) {
    for (const Handle<SingleBuyFurnitureView>& row : singleBuyFurnitureViewList)
        if (row && row->KindName() == name)
            row->RefreshFurnitureShow();
}

void BuyWinOpen::BuyHouse(SingleHouseBuyView& row) {
    // Kept in a member because the confirm method is given the row but no price. Money equal to
    // the price is enough.
    HouseMoney = CommonUtil::ToInt32(row.houseSetting->Price);
    if (Main::Money() < HouseMoney)
        Tongzhi::S->CreatTongzhi(tooExpensive);
    else
        Old::Event::S->BuyHouseAsk(fmt::format("你确定要花费{}升级房屋吗", HouseMoney), "确定", true, row);
}

void BuyWinOpen::BuyHouseconfirm(Handle<SingleHouseBuyView> row) {
    Old::Event::S->CloseAsk();
    // In LevelUp, HouseLevel is a flag for a house under construction, whereas in HouseManage it
    // is the number of the level. Both values are set before the row is refreshed, since
    // RefreshShow reads them to choose its button and progress.
    LevelUp::S->HouseLevel = true;
    LevelUp::S->HouseJindu = 0;
    if (row)
        row->RefreshShow();
    // Widened to 64 bits before the minus sign, so the negation cannot overflow an int.
    Main::AddMoney(-std::int64_t{HouseMoney});
}

void BuyWinOpen::BuyJiaju(const std::string& name, int settingLevel, int settingId) {
    const FurnitureOffer offer = OfferFor(*HouseManage::S, name, settingLevel);
    if (!offer.refusal.empty()) {
        Tongzhi::S->CreatTongzhi(offer.refusal);
        return;
    }
    JiajuMoney = CommonUtil::ToInt32(offer.price);
    // Money is tested before the house. With 200 in hand, a price of 300 and a house that is also
    // too small, only the notice about money appears.
    if (Main::Money() < JiajuMoney)
        Tongzhi::S->CreatTongzhi(tooExpensive);
    else if (offer.houseLevel > HouseManage::S->HouseLevel)
        Tongzhi::S->CreatTongzhi("需要一个更大的屋子！");
    else
        Old::Event::S->BuyJiajuAsk("你确定花费" + offer.price + "购买这个家具吗？", "确定", true, name, settingId);
}

void BuyWinOpen::BuyJiajuConfirm(const std::string& name, int settingId) {
    AuditionManage::PlayClick();
    Old::Event::S->CloseAsk();
    LevelUp& builds = *LevelUp::S;
    builds.JiajuUp = true;
    // The name and the id go into two parallel lists, so an entry must be added to both to keep
    // their positions matched.
    builds.JiajuUPlist.push_back(name);
    builds.JiajuCurUpIdList.push_back(settingId);
    Main::AddMoney(-std::int64_t{JiajuMoney});
    // Must follow the queue entries above, because the cells work out their status by looking the
    // name up in the queue.
    RefreshFurnitureStatus(name);
    AnnounceQueued();
    AchievementManager::Instance().ChangeProcess(TaskType::BuyFurnitureTimes, FurnitureKindNamed(name));
    // Saved last, when the payment and the queue entry are both in place.
    ArchiveMgr::Instance->CheckpointSave(CheckpointOrder::AutomaticFirst);
}

void BuyWinOpen::CheckHouse() {
    ShowTab(true);
    ClearHouse();
    obj_houseWB->Find("Notice")->SetActive(HouseManage::S->HouseLevel == HouseManage::largestHouse);
    for (const HouseSetting& row : DataTable::_houseList)
        if (row.level != "1")
            PanelMgr::Instance->OpenSingle<SingleHouseBuyView>(ObjectPoolSingle::SingleHouseBuyView,
                                                               trans_singleHouseBuyViewGrid, {&row});
}

void BuyWinOpen::ClearHouse() { PanelMgr::Instance->CloseAllSingle(*trans_singleHouseBuyViewGrid); }

// Closing the rows and dropping their handles belong together; otherwise a later refresh would
// reach rows that are no longer in the list.
void BuyWinOpen::ClearFurniture() {
    PanelMgr::Instance->CloseAllSingle(*trans_singleBuyFurnitureGrid);
    singleBuyFurnitureViewList.clear();
}

void BuyWinOpen::ShowTab(bool house) {
    obj_houseWB->SetActive(house);
    obj_jiaJuWB->SetActive(!house);
    ShowTabButton(*btn_house, house);
    ShowTabButton(*btn_jiaJu, !house);
}

} // namespace ink
