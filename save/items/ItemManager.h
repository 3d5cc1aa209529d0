#pragma once

#include <cstdint>
#include <vector>

#include "framework/tables/DesignTypes.h"
#include "platform/scene/Statics.h"

namespace RoleData {
class ItemData;
} // namespace RoleData

namespace ink {

enum class ItemType { None = 0, RedBag = 5 };

struct UseItemReturnData {
    /// A red envelope was opened.
    bool success = false;
    std::vector<AwardData> awardDataList;
};

/// The rules of the author's inventory, which is a list of stacks in the record. Every gain and loss is announced to
/// the bag, and those of money move the wallet too. A pointer to a stack is good until that stack is removed.
class ItemManager {
public:
    static ItemManager& Instance() { return Singleton<ItemManager>(); }

    /// Of an item that does not stack, one unit is gained whatever the count.
    bool GetItem(int settingId, std::uint64_t count);
    /// A loss of more than is held is logged as an error and changes nothing.
    bool LoseItem(int settingId, std::uint64_t count);
    /// Opens one red envelope into money. No other item can be used.
    UseItemReturnData UseItem(int settingId);

    /// Over all stacks; 0 without a record.
    std::uint64_t FindItemCount(int settingId) const;
    /// Copies of the stacks, so that the caller can use the items up while it walks the list.
    std::vector<RoleData::ItemData> FindMyTypeItemList(ItemType type) const;
    /// The stack that a gain adds to and a loss takes from; null if the item is not held.
    RoleData::ItemData* FindOveryLayNotFullItemBySettingId(int settingId) const;
    /// These two log a miss and return null.
    RoleData::ItemData* FindItemBySettingId(int settingId) const;
    RoleData::ItemData* FindItemByOnlyId(std::uint64_t onlyId) const;

    RoleData::ItemData& AddANewItem(int theSettingId, std::uint64_t theCount);
    /// What the stack cannot hold spills into new stacks.
    void AddItemCount(RoleData::ItemData& itemData, std::uint64_t count);
    /// What the stack lacks is taken from the item's other stacks, last first.
    void DecreaseItemCount(RoleData::ItemData& itemData, std::uint64_t count);
    void RemoveAItem(std::uint64_t onlyId);
};

} // namespace ink
