#pragma once

#include <cstdint>

#include "framework/panels/PanelBase.h"

namespace ink {

/// A cell of the bag: the icon and count of one stack, and its tooltip on a press.
class ItemView : public PanelBase {
public:
    static void Describe(TypeBuilder<ItemView>& type);

    /// The cell keeps the values, since the stack may be gone before the cell is.
    void SetItemData(const RoleData::ItemData& itemData);
    void InitView();
    void ShowIcon();
    void ShowCount();
    void ShowTips();

    std::uint64_t OnlyId() const { return onlyId_; }

private:
    Handle<Image> img_icon;
    Handle<Label> txt_count;
    Handle<Button> btn;
    int settingId_ = 0;
    std::uint64_t onlyId_ = 0;
    std::uint64_t count_ = 0;
};

} // namespace ink
