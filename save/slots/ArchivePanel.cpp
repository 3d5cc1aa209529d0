/*
 * Lists the save slots as rows taken from an object pool and opens the window for the one that is
 * clicked. Open hands the purpose to Init, and OnOpenIng sets up the buttons and has UpdateArchive
 * build the rows from ArchiveMgr's summaries. OnRowClick passes a slot on to ArchiveOpPanel, which
 * calls UpdateArchive again after saving. Opening raises a count in PanelMgr that holds up the
 * flow of time and OnCloseIng lowers it, so the two have to stay paired.
 */
#include "save/slots/ArchivePanel.h"

#include "framework/panels/PanelMgr.h"
#include "framework/pool/ObjectPoolManager.h"
#include "framework/sound/AuditionManage.h"
#include "platform/device/Log.h"
#include "platform/scene/ComponentCatalog.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TemplateName.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "save/slots/ArchiveMgr.h"
#include "save/slots/ArchiveOpPanel.h"

namespace ink {
namespace {

/// 1234567 gives "1,234,567.00".
std::string AssetsText(std::int64_t money) {
    constexpr int groupSize = 3;
    std::string text = std::to_string(money);
    // The minus sign is no digit, and no comma may follow it directly: in -123456 one goes in at
    // 4, and the loop ends at 1 with "-123,456".
    const int firstDigit = money < 0 ? 1 : 0;
    // Going from right to left keeps the remaining positions valid after each insertion: 1234567
    // gets its commas at 4 and then at 1.
    for (int position = static_cast<int>(text.size()) - groupSize; position > firstDigit; position -= groupSize)
        text.insert(static_cast<std::size_t>(position), 1, ',');
    return text + ".00";
}

const TemplateName emptyRow{"UIPanel/Empty"};
const TemplateName usedRow{"UIPanel/CloneItem"};

Node& TakeRow(ObjectPoolSingle kind, const TemplateName& row) {
    return *ObjectPoolManager::Instance().GetObjcectFromPool(kind, row, false);
}

Node& MakeRow(const std::optional<ArchiveMsg>& summary, ArichiveOpenType openType) {
    if (!summary)
        return TakeRow(ObjectPoolSingle::EmptySaveSingle, emptyRow);
    Node& row = TakeRow(ObjectPoolSingle::CloneSaveSingle, usedRow);
    if (summary->damaged) {
        // Only the summary is known to be lost; the game itself may still load. The row offers what its window does.
        row.Find<Label>("Left/Title")->SetText("存档信息受损");
        // Set to an empty text rather than skipped, so that whatever the row came with does not
        // show.
        row.Find<Label>("Left/RoleName")->SetText("");
        row.Find<Label>("Left/RoleMoney")->SetText("角色与资产无法读取");
        row.Find<Label>("Left/SaveTime")
            ->SetText(openType == ArichiveOpenType::OnGameStart ? "可尝试进入，或删除此存档" : "可覆盖为新存档");
        return row;
    }
    row.Find<Label>("Left/Title")->SetText(summary->isAutomatic == 0 ? "继续游戏(自动存档)" : "继续游戏");
    row.Find<Label>("Left/RoleMoney")->SetText("资产:" + AssetsText(summary->roleMoney));
    row.Find<Label>("Left/RoleName")->SetText("角色名:" + summary->roleName);
    row.Find<Label>("Left/SaveTime")->SetText("存档时间:" + summary->saveTime);
    return row;
}

const std::optional<ArchiveMsg>& SummaryOf(int slot) {
    // Refers to ArchiveMgr's own entry, so a caller must not hold on to it across a change of the
    // list. A slot outside the list makes at() throw.
    return ArchiveMgr::Instance->allArchiveMsgs.at(static_cast<std::size_t>(slot));
}

} // namespace

void ArchivePanel::Open(ArichiveOpenType type) {
    PanelMgr::Instance->OpenPanel<ArchivePanel>(&PanelMgr::Instance->GetNode(), {type});
}

void ArchivePanel::Describe(TypeBuilder<ArchivePanel>& type) {
    type.Inherit<PanelBase>()
        .Link("content", &ArchivePanel::content)
        .Link("btn_saveAndQuit", &ArchivePanel::btn_saveAndQuit)
        .Link("btn_back", &ArchivePanel::btn_back)
        .Link("btn_back1", &ArchivePanel::btn_back1)
        .Link("cancelArchiveBtn", &ArchivePanel::cancelArchiveBtn)
        .Link("Empty", &ArchivePanel::Empty)
        .Link("txt_hint", &ArchivePanel::txt_hint);
}

void ArchivePanel::Init(const PanelArgs& args) { openType = ArgumentAt<ArichiveOpenType>(args, 0); }

void ArchivePanel::OnOpenIng() {
    Instance = this;
    PanelMgr::Instance->AddBlockTimeFlowCount();
    // Title screen or game is told by the scene, not by openType, which decides only what the rows
    // and their clicks offer.
    const bool isInGame = !FindInScene("MainMenu");
    cancelArchiveBtn->GetNode().SetActive(false);
    btn_saveAndQuit->GetNode().SetActive(isInGame);
    btn_back->GetNode().SetActive(isInGame);
    txt_hint->SetActive(!isInGame);
    UpdateArchive();
    addBtnListener(
        btn_saveAndQuit, [this] { OnSaveAndQuit(); }, false);
    for (const Handle<Button>& button : {Empty, btn_back, btn_back1, cancelArchiveBtn})
        addBtnListener(
            button, [this] { Close(); }, false);
    PanelBase::OnOpenIng();
}

void ArchivePanel::OnCloseIng() { PanelMgr::Instance->DecreaseBlockTimeFlowCount(); }

void ArchivePanel::UpdateArchive() {
    Log::Info("UpdateArchive被调用了");
    // The old rows go first, or a second call, such as the one after a save, would list the slots
    // twice.
    content->DestroyChildren();
    for (int slot = 0; slot < ArchiveMgr::slotCount; ++slot) {
        Node& row = MakeRow(SummaryOf(slot), openType);
        row.SetParent(*content);
        row.SetName(fmt::format("Slot{}", slot));
        // Empty, damaged and used rows all pass through here, so both templates need a "Number"
        // label and a Button.
        row.Find<Label>("Number")->SetText(slot == ArchiveMgr::automaticSlot ? "自动" : std::to_string(slot));
        // The slot is captured by value, because the loop's variable is gone by the time of a
        // click.
        row.Get<Button>()->onClick.Add(*this, [this, slot] { OnRowClick(slot); });
    }
}

void ArchivePanel::OnSaveAndQuit() { ArchiveMgr::Instance->QuitAndSave(); }

void ArchivePanel::Close() { PanelMgr::Instance->ClosePanel(*this); }

void ArchivePanel::OnRowClick(int archiveNum) {
    AuditionManage::PlayClick();
    const std::optional<ArchiveMsg>& summary = SummaryOf(archiveNum);
    const bool isSaving = openType == ArichiveOpenType::OnGameSave;
    if (summary)
        Log::Info("{}", isSaving ? "覆盖存档" : "打开存档操作面板");
    else
        Log::Info("{}", isSaving ? "保存新档到空档" : "创建新的角色存档");
    // A used slot opens its window for either purpose, an empty one only for saving. An empty slot
    // clicked while loading leaves it at the sound and the log line.
    if (summary || isSaving)
        PanelMgr::Instance->OpenPanel<ArchiveOpPanel>(&PanelMgr::Instance->GetNode(), {summary, openType, archiveNum});
}

} // namespace ink
