#pragma once

#include <cstdint>
#include <vector>

#include "framework/events/EventCenter.h"
#include "framework/panels/PanelBase.h"

namespace ink {

/// The bag: a cell for every stack of the inventory, kept current while it is open. It stops game time.
class KnapsackPanel : public PanelBase, public INode {
public:
    static void Describe(TypeBuilder<KnapsackPanel>& type);

    void Init(const PanelArgs& args) override;
    void OnOpenIng() override;
    void OnCloseIng() override;
    void Clear() override { ClearExistedItem(); }
    void OnHandle(const std::any& args) override;

    void InitShow() { ShowItems(); }
    void ShowItems();
    void ClearExistedItem();
    void OnGetItem(int settingId, std::uint64_t /*count*/) { RefreshItem(settingId); }
    void OnLoseItem(int settingId, std::uint64_t /*count*/) { RefreshItem(settingId); }

private:
    void RegisterBtnClick();
    /// Redraws the item's cells in place, or builds all cells anew if a stack has come or gone.
    void RefreshItem(int settingId);

    Handle<Node> trans_grid, obj_empty;
    Handle<Button> btn_close, btn_emptyClose;
    std::vector<Handle<ItemView>> curItemViewList;
    bool blocksTime_ = false;
};

} // namespace ink
