#include "writing/investment/LightChooseView.h"

#include "day/author/Role.h"
#include "framework/ui/UIUtil.h"
#include "platform/scene/ComponentCatalog.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "writing/investment/LightSlider.h"
#include "writing/serial/TheUpdatingBook.h"

namespace ink {

void LightChooseView::Describe(TypeBuilder<LightChooseView>& builder) {
    builder.Link("btn", &LightChooseView::btn)
        .Link("img_bg", &LightChooseView::img_bg)
        .Link("img_icon", &LightChooseView::img_icon)
        .Link("txt_label", &LightChooseView::txt_label)
        .Link("txt_count", &LightChooseView::txt_count);
}

void LightChooseView::Init(const PanelArgs& args) { type = ArgumentAt<LightChooseType>(args, 0); }

void LightChooseView::OnOpenIng() {
    constexpr float unaffordableAlpha = 0.35F;
    addBtnListener(
        btn, [this] { OnBtnClick(); }, false);
    const InvestmentLevel& level = InvestmentLevel::Of(type);
    const double need = TheUpdatingBook::S->InspirationNeed();
    realNeed = level.Cost(need);
    txt_label->SetText(level.label);
    txt_count->SetText(std::to_string(level.ShownCost(need)) + "灵感");
    txt_count->SetColor(IsAffordable() ? UIUtil::color_7D614C : UIUtil::color_BB4A4A);
    img_icon->SetPicture(level.icon);
    img_icon->SetAlpha(IsAffordable() ? 1 : unaffordableAlpha);
    OnChoose(false);
}

void LightChooseView::OnBtnClick() { LightSlider::S->OnSingleLightClick(*this); }

void LightChooseView::OnChoose(bool choose) { img_bg->SetPicture(choose ? "Main/bg_touru_on" : "Main/bg_touru_off"); }

bool LightChooseView::IsAffordable() const { return realNeed <= Role::Light; }

} // namespace ink
