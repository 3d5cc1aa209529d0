#pragma once

#include "framework/panels/SingleViewBase.h"
#include "writing/investment/Investment.h"

namespace ink {

/// The cell of one level in the investment window. Its one argument is its LightChooseType.
class LightChooseView : public SingleViewBase {
public:
    static void Describe(TypeBuilder<LightChooseView>& builder);
    void Init(const PanelArgs& args) override;
    void OnOpenIng() override;

    void OnBtnClick();
    void OnChoose(bool choose);
    bool IsAffordable() const;

    LightChooseType type = LightChooseType::None;
    /// The level's cost for the coming chapter.
    double realNeed = 0;
    Handle<Button> btn;

private:
    Handle<Image> img_bg;
    Handle<Image> img_icon;
    Handle<Label> txt_label;
    Handle<Label> txt_count;
};

} // namespace ink
