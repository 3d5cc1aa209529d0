/*
 * Adds, takes, uses and finds the items in the record, which keeps them as stacks: entries with a
 * setting id, an id of their own and a count. GetItem and LoseItem first check the inventory and
 * the item's table row, then change the stacks, and at the end announce the change to the knapsack
 * panel. Money is an item too, and for it these two also move the amount in Main. UseItem is built
 * from both. Adding or removing a stack rewrites the two id lists, so stacks must not be added or
 * removed by another way.
 */
#include "save/items/ItemManager.h"

#include <algorithm>
#include <limits>

#include "RoleInfo.pb.h"
#include "day/clock/Main.h"
#include "framework/common/CommonUtil.h"
#include "framework/common/RandomManager.h"
#include "framework/events/EventCenter.h"
#include "framework/events/TheMessage.h"
#include "framework/tables/DataTable.h"
#include "framework/tables/SettingIdConstant.h"
#include "platform/base/Numbers.h"
#include "platform/device/Log.h"
#include "save/record/RoleDataModel.h"

namespace ink {
namespace {

using RoleData::ItemData;

/// How an item's units are kept. A limit of 0 is none.
struct StackRules {
    // Also false for an id without a table row, since RulesOf then returns the defaults.
    bool stacks = false;
    std::uint64_t maxCount = 0;
    std::uint64_t perStack = 0;
};

StackRules RulesOf(int settingId) {
    const ItemSetting* row = DataTable::FindItemSetting(settingId);
    if (row == nullptr)
        return {};
    // A negative stack size would become a huge limit in the cast to unsigned, so it is raised to
    // 0, which is none.
    return {CommonUtil::ToInt32(row->overLay) != 0, CommonUtil::ToUInt64(row->maxCount),
            static_cast<std::uint64_t>(std::max(0, CommonUtil::ToInt32(row->maxOverLay)))};
}

bool IsOfType(int settingId, ItemType type) {
    const auto row = DataTable::itemDic.find(settingId);
    return row != DataTable::itemDic.end() && CommonUtil::ToInt32(row->second->itemType) == static_cast<int>(type);
}

std::uint64_t AddUnits(std::uint64_t a, std::uint64_t b) {
    // Stops at the largest value instead of wrapping: at most the room left above a is added.
    return a + std::min(b, std::numeric_limits<std::uint64_t>::max() - a);
}

std::int64_t AsMoney(std::uint64_t count) {
    // The cap also keeps the minus sign in LoseItem from overflowing.
    return static_cast<std::int64_t>(std::min<std::uint64_t>(count, std::numeric_limits<std::int64_t>::max()));
}

bool HasInventory() {
    // To be asked before Inventory, since mutable_itemmodel creates an inventory where there is
    // none, and a mere lookup would then change the record.
    const auto& record = RoleDataModel::Instance().RoleInfo;
    return record && record->has_itemmodel();
}

RoleData::ItemModel& Inventory() { return *RoleDataModel::Instance().Record().mutable_itemmodel(); }

/// None without an inventory.
std::vector<ItemData*> Stacks() {
    if (!HasInventory())
        return {};
    auto& stacks = *Inventory().mutable_itemdatalist();
    // The vector is a snapshot, but its pointers lead to the record's own stacks. They survive the
    // adding of other stacks, but not the removal of their own.
    return {stacks.pointer_begin(), stacks.pointer_end()};
}

std::vector<ItemData*> StacksOf(int settingId) {
    std::vector<ItemData*> stacks = Stacks();
    std::erase_if(stacks, [settingId](const ItemData* stack) { return stack->settingid() != settingId; });
    return stacks;
}

/// The two lists of ids only repeat what the stacks say, so writing them from the stacks keeps all three parallel.
void ListIds(RoleData::ItemModel& inventory) {
    inventory.clear_itemidlist();
    inventory.clear_onlyidlist();
    for (const ItemData& stack : inventory.itemdatalist()) {
        inventory.add_itemidlist(stack.settingid());
        inventory.add_onlyidlist(stack.onlyid());
    }
}

// The stack must be an element of the record's list, because it is found by its address. The
// reference is dead afterwards.
void RemoveStack(const ItemData& stack) {
    auto& stacks = *Inventory().mutable_itemdatalist();
    const auto position = std::find(stacks.pointer_begin(), stacks.pointer_end(), &stack) - stacks.pointer_begin();
    stacks.DeleteSubrange(static_cast<int>(position), 1);
    ListIds(Inventory());
}

bool CanChange(int settingId) {
    if (!HasInventory()) {
        Log::Error("没有itemmodel");
        return false;
    }
    // Without a row an item has no rules, and GetItem would add it as one that does not stack.
    if (!DataTable::itemDic.contains(settingId)) {
        Log::Error("没有这个id的物品{}", settingId);
        return false;
    }
    return true;
}

void Announce(TheMessageType change, int settingId, std::uint64_t count) {
    KnapsackPanelMessage message(change);
    message.settingId = settingId;
    message.count = count;
    EventCenter::Call(EventDef::KnapsackPanel, message);
}

} // namespace

bool ItemManager::GetItem(int settingId, std::uint64_t count) {
    if (!CanChange(settingId))
        return false;
    if (settingId == SettingIdConstant::moneyId)
        Main::AddMoney(AsMoney(count));

    if (RulesOf(settingId).stacks) {
        // The target may be full already; AddItemCount then opens further stacks. A first stack
        // starts with 0 units, so that the same limits apply to it.
        ItemData* target = FindOveryLayNotFullItemBySettingId(settingId);
        AddItemCount(target != nullptr ? *target : AddANewItem(settingId, 0), count);
    } else {
        // An item that does not stack comes as a single entry of 1, whatever count was asked for,
        // and the message carries that 1.
        count = AddANewItem(settingId, 1).count();
    }
    Announce(TheMessageType::GetItem, settingId, count);
    return true;
}

bool ItemManager::LoseItem(int settingId, std::uint64_t count) {
    if (!CanChange(settingId))
        return false;
    if (FindItemBySettingId(settingId) == nullptr) {
        Log::Error("想要失去一个不存在的物品，id为{}", settingId);
        return false;
    }
    // Counts all stacks of the item together. The checks come before the first change, so a
    // refused loss leaves money and stacks as they were.
    if (FindItemCount(settingId) < count) {
        Log::Error("尝试失去超过限度的物品");
        return false;
    }
    if (settingId == SettingIdConstant::moneyId)
        Main::AddMoney(-AsMoney(count));

    DecreaseItemCount(*FindOveryLayNotFullItemBySettingId(settingId), count);
    Announce(TheMessageType::LoseItem, settingId, count);
    return true;
}

UseItemReturnData ItemManager::UseItem(int settingId) {
    if (!CanChange(settingId) || !IsOfType(settingId, ItemType::RedBag))
        return {};
    const std::vector<int> range = CommonUtil::SplitCfgOneDepth(DataTable::FindItemSetting(settingId)->param);
    // Checked before the envelope is taken, so a bad row does not use it up. 5 and 5 is a valid
    // range, 8 and 5 is not.
    if (range.size() < 2 || range[0] < 0 || range[0] > range[1]) {
        Log::Error("the red envelope {} has no range of money", settingId);
        return {};
    }
    if (!LoseItem(settingId, 1))
        return {};

    // For a range of 10 to 20 the call gets 10 and 21. SaturatingAdd keeps an upper end at the
    // largest int from overflowing.
    const int amount = RandomManager::Next(range[0], SaturatingAdd(range[1], 1));
    GetItem(SettingIdConstant::moneyId, static_cast<std::uint64_t>(amount));
    return {true, {{AwardType::Item, SettingIdConstant::moneyId, amount}}};
}

std::uint64_t ItemManager::FindItemCount(int settingId) const {
    std::uint64_t total = 0;
    if (HasInventory())
        for (const ItemData& stack : Inventory().itemdatalist())
            if (stack.settingid() == settingId)
                total = AddUnits(total, stack.count());
    return total;
}

// Returns copies, so changing them does not touch the record.
std::vector<ItemData> ItemManager::FindMyTypeItemList(ItemType type) const {
    std::vector<ItemData> found;
    for (const ItemData* stack : Stacks())
        if (IsOfType(stack->settingid(), type))
            found.push_back(*stack);
    return found;
}

// Picks the stack that GetItem fills and LoseItem empties first, or null when there is none. With
// a stack limit it searches from the back for a count below that of the last stack: 30, 99, 99
// gives the 30. If none is smaller it takes the last, so 99, 99, 40 gives the 40, and 99, 99 gives
// a full stack.
ItemData* ItemManager::FindOveryLayNotFullItemBySettingId(int settingId) const {
    const std::vector<ItemData*> stacks = StacksOf(settingId);
    if (stacks.empty())
        return nullptr;
    ItemData* last = stacks.back();
    if (const StackRules rules = RulesOf(settingId); !rules.stacks || rules.perStack == 0)
        return last;
    const auto smaller = std::find_if(stacks.rbegin(), stacks.rend(),
                                      [last](const ItemData* stack) { return stack->count() < last->count(); });
    return smaller != stacks.rend() ? *smaller : last;
}

ItemData* ItemManager::FindItemBySettingId(int settingId) const {
    const std::vector<ItemData*> stacks = StacksOf(settingId);
    if (!stacks.empty())
        return stacks.front();
    Log::Error("找不到该settingId的物品，id为{}", settingId);
    return nullptr;
}

ItemData* ItemManager::FindItemByOnlyId(std::uint64_t onlyId) const {
    for (ItemData* stack : Stacks())
        if (stack->onlyid() == onlyId)
            return stack;
    Log::Error("没有该onlyId的物品{}", onlyId);
    return nullptr;
}

ItemData& ItemManager::AddANewItem(int theSettingId, std::uint64_t theCount) {
    ItemData& stack = *Inventory().add_itemdatalist();
    stack.set_settingid(theSettingId);
    stack.set_onlyid(RoleDataModel::Instance().SetId());
    stack.set_count(theCount);
    // Has to follow the setters, since the lists copy both ids from the stack.
    ListIds(Inventory());
    return stack;
}

// With 99 to a stack and no cap, 40 and 200 more make 240: this stack is set to 99, and the other
// 141 go to new stacks of 99 and 42. With a cap of 50 the same sum ends as 50 in this stack, and
// the rest is dropped.
void ItemManager::AddItemCount(ItemData& itemData, std::uint64_t count) {
    const StackRules rules = RulesOf(itemData.settingid());
    const std::uint64_t total = AddUnits(itemData.count(), count);
    const std::uint64_t capped = rules.maxCount != 0 ? std::min(total, rules.maxCount) : total;
    if (rules.perStack == 0 || capped <= rules.perStack) {
        itemData.set_count(capped);
        return;
    }
    // The cap is that of a single stack, so what spills over is not cut by it.
    itemData.set_count(rules.perStack);
    // perStack is not 0 here, so each pass lowers the rest and the loop ends.
    for (std::uint64_t rest = total - rules.perStack; rest > 0;)
        rest -= AddANewItem(itemData.settingid(), std::min(rest, rules.perStack)).count();
}

void ItemManager::DecreaseItemCount(ItemData& itemData, std::uint64_t count) {
    // Read first, because itemData may be removed below while its id is still needed.
    const int settingId = itemData.settingid();
    // Losing 120 from 99, 99, 40 uses up the 40 and takes 80 from the last 99, which leaves 99 and
    // 19. An emptied stack is removed before the next one is looked for, so it cannot be picked
    // again.
    for (ItemData* stack = &itemData; stack != nullptr;) {
        const std::uint64_t taken = std::min(stack->count(), count);
        count -= taken;
        stack->set_count(stack->count() - taken);
        if (stack->count() == 0)
            RemoveStack(*stack);
        stack = count > 0 ? FindOveryLayNotFullItemBySettingId(settingId) : nullptr;
    }
}

// Deletes the whole stack whatever its count, and neither moves money nor sends a message to the
// panel. Without an inventory the id counts as not found.
void ItemManager::RemoveAItem(std::uint64_t onlyId) {
    const std::vector<ItemData*> stacks = Stacks();
    const auto stack = std::ranges::find(stacks, onlyId, &ItemData::onlyid);
    if (stack != stacks.end())
        RemoveStack(**stack);
    else
        Log::Error("想要移除一个不存在的唯一id物品{}", onlyId);
}

} // namespace ink
