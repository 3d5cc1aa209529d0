#pragma once

#include <string>
#include <vector>

#include "framework/panels/SingleViewBase.h"

namespace ink {

class SingleLevelFurnitureView;
struct FurnitureSetting;

/// The table rows of one kind of furniture, in order.
using FurnitureRows = std::vector<const FurnitureSetting*>;

/// The shop's row for one kind of furniture, with a cell for each level that can be bought.
class SingleBuyFurnitureView : public SingleViewBase {
public:
    static void Describe(TypeBuilder<SingleBuyFurnitureView>& type);
    /// Takes the FurnitureRows, of which there is at least one.
    void Init(const PanelArgs& args) override;
    void OnOpenIng() override { InitShow(); }
    void Clear() override;

    const std::string& KindName() const;
    void RefreshFurnitureShow();

private:
    void InitShow();
    void CreateSingleLevelFurnitureList();

    FurnitureRows furnitureSettingList;
    std::vector<Handle<SingleLevelFurnitureView>> singleLevelFurnitureViewList;
    Handle<Node> trans_grid;
    Handle<Label> txt_name;
};

} // namespace ink
