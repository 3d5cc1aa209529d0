#pragma once

#include <string>

#include "framework/events/TheMessage.h"
#include "framework/panels/SingleViewBase.h"

namespace ink {

struct FurnitureSetting;

/// One level of a kind of furniture in the shop. A tap opens its details.
class SingleLevelFurnitureView : public SingleViewBase {
public:
    static void Describe(TypeBuilder<SingleLevelFurnitureView>& type);
    /// Takes a const FurnitureSetting*.
    void Init(const PanelArgs& args) override;
    void OnOpenIng() override;

    /// Works the status out anew and shows it.
    void InitShow();
    void OnBtnClick();

    const FurnitureSetting* furnitureSetting = nullptr;
    FurnitureUnlockStatus unlockStatus = FurnitureUnlockStatus::None;

private:
    /// The frames of a level that is owned, and of any other.
    std::string sprt_red, sprt_white;
    Handle<Button> btn;
    Handle<Image> img_outFrame, img_icon, img_process;
    Handle<Node> trans_mask, trans_lock;
    Handle<Label> txt_process;
};

} // namespace ink
