#include "writing/investment/LightSlider.h"

#include <fmt/format.h>

#include "day/author/Role.h"
#include "framework/panels/PanelMgr.h"
#include "platform/base/Numbers.h"
#include "platform/scene/ComponentCatalog.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "publishing/notices/Tongzhi.h"
#include "writing/investment/LightChooseView.h"
#include "writing/serial/Announce.h"
#include "writing/serial/SerialRules.h"
#include "writing/serial/TheUpdatingBook.h"

namespace ink {

namespace {

using enum LightChooseType;

int IndexOf(LightChooseType level) { return static_cast<int>(level) - static_cast<int>(Little); }

} // namespace

void LightSlider::Describe(TypeBuilder<LightSlider>& type) {
    type.TemplatePath("LightCost", &LightSlider::LightCost)
        .Operation("OnConfirm", &LightSlider::OnConfirm)
        .Operation("Close", &LightSlider::Close);
}

void LightSlider::CreatSlider() {
    if (obj_lightPanel)
        return;
    PanelMgr& panels = *PanelMgr::Instance;
    const TheUpdateingBookItem& book = TheUpdatingBook::CurrentBook();
    panels.AddBlockTimeFlowCount();
    obj_lightPanel = &Instantiate(LightCost, *panels.GetPanelParent());
    obj_lightPanel->Find<Label>("Bname")->SetText(book.Name);
    obj_lightPanel->Find<Label>("Chapters")->SetText(fmt::format("第{}章", book.Chapter));
    obj_lightPanel->Find<Label>("Held")->SetText(fmt::format("现有灵感 {}", Role::Light));
    Lcom = obj_lightPanel->Find<Label>("Lcom");
    Lcom1 = obj_lightPanel->Find<Label>("Lcom1");
    trans_lightGrid = obj_lightPanel->Find("scroll/content");

    LightCut = 0;
    for (const LightChooseType level : {Little, Cautious, Middle, Positive, Much})
        curLightChooseList.push_back(
            panels.OpenSingle<LightChooseView>(ObjectPoolSingle::LightChooseView, trans_lightGrid, {level}));
    curLightChooseList.at(lastChooseIndex.value_or(TryChooseJiJi()))->btn->Click();
}

int LightSlider::TryChooseJiJi() const {
    for (const LightChooseType level : {Positive, Middle, Cautious})
        if (curLightChooseList.at(IndexOf(level))->IsAffordable())
            return IndexOf(level);
    return IndexOf(Little);
}

void LightSlider::OnSingleLightClick(LightChooseView& view) {
    if (!view.IsAffordable()) {
        Tongzhi::S->CreatTongzhi("灵感不足！");
        return;
    }
    LightCut = TruncateToInt(view.realNeed);
    Lcom->SetText(InvestmentLevel::Of(view.type).comment);
    Lcom1->SetText(PitForecast(LightCut, SerialRules::MeanSkill(Role::Skill())));
    for (const Handle<LightChooseView>& cell : curLightChooseList)
        cell->OnChoose(cell.Get() == &view);
    lastChooseIndex = IndexOf(view.type);
}

void LightSlider::OnConfirm() {
    TheUpdatingBook::S->CreatConfirm();
    TheUpdatingBook::CurrentBook().NowZiShu = 0;
    TheUpdatingBook::S->ChnageLight(LightCut);
    Announce::Progress(TaskType::StartUpdateTime);
    Close();
}

void LightSlider::Close() {
    if (!obj_lightPanel)
        return;
    PanelMgr::Instance->DecreaseBlockTimeFlowCount();
    PanelMgr::Instance->CloseAllSingle(*trans_lightGrid);
    curLightChooseList.clear();
    obj_lightPanel->Destroy();
    obj_lightPanel = nullptr;
}

} // namespace ink
