/*
 * Lets the player pair two keywords into an update strategy and puts it in force. The two slot
 * labels hold the choice themselves: a change to either runs ShowPair, which looks the pair up
 * again and keeps the result in A. Confirm acts on A, marks the strategy as discovered in
 * TheUpdatingBook, and closes the window.
 */
#include "writing/strategies/CCC.h"

#include "day/author/RoleManager.h"
#include "framework/panels/PanelMgr.h"
#include "framework/sound/AuditionManage.h"
#include "platform/base/Numbers.h"
#include "platform/device/Log.h"
#include "platform/scene/ComponentCatalog.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "publishing/serialhud/UploadingShow.h"
#include "save/slots/ArchiveMgr.h"
#include "writing/investment/LightSlider.h"
#include "writing/serial/Announce.h"
#include "writing/serial/TheUpdatingBook.h"
#include "writing/strategies/UnlockCeluePanel.h"

namespace ink {

void CCC::Describe(TypeBuilder<CCC>& type) {
    type.Link("firstSlot", &CCC::firstSlot)
        .Link("secondSlot", &CCC::secondSlot)
        .Link("strategyName", &CCC::strategyName)
        .Link("effect", &CCC::effect)
        .Link("btn_adopt", &CCC::btn_adopt)
        .Operation("ADD", &CCC::ADD)
        .Operation("Cance1", &CCC::Cance1)
        .Operation("Cance2", &CCC::Cance2)
        .Operation("Confirm", &CCC::Confirm)
        .Operation("OpenUnlock", &CCC::OpenUnlock);
}

void CCC::OnCreate() {
    S = this;
    // Must be loaded before ShowPair, which searches it.
    CE = KnownStrategies();
    ShowPair();
}

std::vector<Celus> CCC::KnownStrategies() {
    std::vector<Celus> strategies = ReadStrategies();
    // The position in the table is the id, so reordering the resource would attach discoveries to
    // other strategies. The flag read from the resource is overwritten, and a row past
    // strategyCount makes at() throw.
    for (std::size_t id = 0; id < strategies.size(); ++id)
        strategies[id].N1 = TheUpdatingBook::S->Celues.at(id);
    return strategies;
}

void CCC::ADD(Node& pressed) {
    AuditionManage::PlayClick();
    Addtheme(pressed.Find<Label>("Themecall")->Text());
}

void CCC::Addtheme(const std::string& theme) {
    Log::Info("{}", theme);
    // With both slots full this picks the second, and the test below drops the keyword. After
    // Cance1 the next keyword goes to the first slot again.
    Label& slot = firstSlot->Text().empty() ? *firstSlot : *secondSlot;
    if (!slot.Text().empty())
        return;
    slot.SetText(theme);
    ShowPair();
}

void CCC::EmptySlot(Label& slot) {
    AuditionManage::PlayClick();
    slot.SetText("");
    ShowPair();
}

void CCC::ShowPair() {
    A = FindStrategy(CE, firstSlot->Text(), secondSlot->Text());
    strategyName->SetText(A.Name);
    // A pair without a strategy yields an empty record, so its empty ID disables the button.
    btn_adopt->SetEnabled(!A.ID.empty());
    if (firstSlot->Text().empty() || secondSlot->Text().empty())
        effect->SetText("请选择后面五章的主题");
    else
        effect->SetText(A.N1 ? A.Des : "这两个主题的搭配效果还不知道。");
}

void CCC::Confirm() {
    // An empty ID gives no number, so Confirm does nothing without a strategy.
    const std::optional<int> id = ParseNumber<int>(A.ID);
    if (!id)
        return;
    TheUpdatingBook& serial = *TheUpdatingBook::S;
    serial.Celues.at(*id) = true;
    // From here on InspirationNeed already counts LowerNeed, before the slider opens.
    serial.Type = *id;
    LightSlider::S->CreatSlider();
    Announce::Hint(Guide::StrategyChosen);
    RoleManager::Instance().RefreshCelveChapter();
    UploadingShow::S->InitCelveShow();

    const std::string name = "“" + A.Name + "”";
    // A is a copy from the last ShowPair, so N1 still tells whether the strategy was known before
    // this press.
    Announce::Notice({A.N1 ? "后面五章将采用" + name + "的主题。" : "恭喜！发现了更新策略" + name + "。",
                      name + "的效果是:\n" + A.Des});
    if (serial.Follows(Strategy::WriteFaster))
        Announce::Ticker("临时速度提升！");
    Announce::Ticker("后续五章的更新策略为：" + name + "！");
    GetNode().Destroy();
    // Saved last, when the discovery and the strategy in force are both set.
    ArchiveMgr::Instance->CheckpointSave(CheckpointOrder::OpenFirst);
}

void CCC::OpenUnlock() {
    PanelMgr& panels = *PanelMgr::Instance;
    panels.OpenPanelByType<UnlockCeluePanel>(ObjectPoolSingle::UnlockCeluePanel,
                                             panels.GetPanelParent(PanelParentType::ForceHint));
}

} // namespace ink
