/*
 * Shows the bag as one cell for each stack and keeps the cells in step with the record. Cell i
 * stands for stack i, an order that ShowItems sets up and RefreshItem checks before it updates
 * single cells. Opening blocks the flow of time and closing releases it, with blocksTime_
 * recording whether there is anything to release. Messages are acted on in OnHandle while the
 * panel is active.
 */
#include "progress/bag/KnapsackPanel.h"

#include <algorithm>
#include <utility>

#include "RoleInfo.pb.h"
#include "framework/events/GameContext.h"
#include "framework/events/TheMessage.h"
#include "framework/panels/PanelMgr.h"
#include "platform/scene/ComponentCatalog.h"
#include "platform/ui/Button.h"
#include "progress/bag/ItemView.h"
#include "save/record/RoleDataModel.h"

namespace ink {
namespace {

const auto& Stacks() { return RoleDataModel::Instance().Record().itemmodel().itemdatalist(); }

} // namespace

void KnapsackPanel::Describe(TypeBuilder<KnapsackPanel>& type) {
    type.Inherit<PanelBase>()
        .Link("trans_grid", &KnapsackPanel::trans_grid)
        .Link("obj_empty", &KnapsackPanel::obj_empty)
        .Link("btn_close", &KnapsackPanel::btn_close)
        .Link("btn_emptyClose", &KnapsackPanel::btn_emptyClose);
}

void KnapsackPanel::Init(const PanelArgs& /*args*/) { GameContext::RigsterEvent(EventDef::KnapsackPanel, *this); }

void KnapsackPanel::OnOpenIng() {
    // First of all, so that even a bag without an inventory can be closed.
    RegisterBtnClick();
    // Without an inventory this returns before time is blocked, and blocksTime_ stays false so
    // that OnCloseIng leaves the count alone.
    if (const auto& record = RoleDataModel::Instance().RoleInfo; !record || !record->has_itemmodel()) {
        Log::Error("没有初始化itemmodel");
        return;
    }
    ShowItems();
    blocksTime_ = true;
    PanelMgr::Instance->AddBlockTimeFlowCount();
    PanelBase::OnOpenIng();
}

void KnapsackPanel::OnCloseIng() {
    ClearExistedItem();
    // The flag is reset as it is tested, so a second close cannot lower the count again.
    if (std::exchange(blocksTime_, false))
        PanelMgr::Instance->DecreaseBlockTimeFlowCount();
}

void KnapsackPanel::OnHandle(const std::any& args) {
    // Changes missed while the panel is inactive need no catching up, since opening it rebuilds
    // the cells from the record.
    const auto* message = IsActive() ? Received<KnapsackPanelMessage>(args) : nullptr;
    if (message == nullptr)
        return;
    if (message->type == TheMessageType::GetItem)
        OnGetItem(message->settingId, message->count);
    else if (message->type == TheMessageType::LoseItem)
        OnLoseItem(message->settingId, message->count);
}

void KnapsackPanel::ShowItems() {
    ClearExistedItem();
    for (const RoleData::ItemData& stack : Stacks())
        curItemViewList.push_back(UIUtil::CreateSingleItemView(*trans_grid, stack));
    obj_empty->SetActive(curItemViewList.empty());
}

void KnapsackPanel::ClearExistedItem() {
    curItemViewList.clear();
    UIUtil::ClearChildren(*trans_grid, ObjectPoolSingle::ItemView, false);
    obj_empty->SetActive(true);
}

void KnapsackPanel::RegisterBtnClick() {
    for (const Handle<Button>& button : {btn_close, btn_emptyClose})
        addBtnListener(
            button, [this] { Closed(); }, true);
}

void KnapsackPanel::RefreshItem(int settingId) {
    const auto& stacks = Stacks();
    const auto shows = [](const Handle<ItemView>& cell, const RoleData::ItemData& stack) {
        return cell->OnlyId() == stack.onlyid();
    };
    // Cells with the ids 7, 8, 9 differ from stacks 7, 9 in length and from stacks 7, 9, 8 in
    // order; either way all cells are rebuilt.
    if (!std::equal(curItemViewList.begin(), curItemViewList.end(), stacks.begin(), stacks.end(), shows)) {
        ShowItems();
        return;
    }
    for (int i = 0; i < stacks.size(); ++i) {
        // The loop goes on after a match, as several stacks may share a setting id.
        if (stacks[i].settingid() != settingId)
            continue;
        ItemView& cell = *curItemViewList[static_cast<std::size_t>(i)];
        cell.SetItemData(stacks[i]);
        cell.InitView();
    }
}

} // namespace ink
