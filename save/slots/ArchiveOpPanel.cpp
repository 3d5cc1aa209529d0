/*
 * Shows one slot and gives its two main buttons a meaning that depends on why the window was
 * opened. Init stores the arguments, then OnOpenIng picks OfferSaving or OfferLoading, which fill
 * the labels and bind the buttons through Offer. Saving to an empty slot and entering a used one
 * go straight to ArchiveMgr, while overwriting and deleting first open a question that is given
 * the event's name and the slot's number.
 */
#include "save/slots/ArchiveOpPanel.h"

#include "day/author/Role.h"
#include "framework/panels/PanelMgr.h"
#include "platform/scene/ComponentCatalog.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "progress/menu/OpNoticePanel.h"
#include "save/slots/ArchiveMgr.h"

namespace ink {

void ArchiveOpPanel::Describe(TypeBuilder<ArchiveOpPanel>& type) {
    type.Inherit<PanelBase>()
        .Link("RoleName", &ArchiveOpPanel::RoleName)
        .Link("SaveTime", &ArchiveOpPanel::SaveTime)
        .Link("DelBtn", &ArchiveOpPanel::DelBtn)
        .Link("LoadBtn", &ArchiveOpPanel::LoadBtn)
        .Link("Empty", &ArchiveOpPanel::Empty)
        .Link("btn_close", &ArchiveOpPanel::btn_close);
}

void ArchiveOpPanel::Init(const PanelArgs& args) {
    // The positions have to match the list that ArchivePanel::OnRowClick passes.
    archiveMsg = ArgumentAt<std::optional<ArchiveMsg>>(args, 0);
    OpenType = ArgumentAt<ArichiveOpenType>(args, 1);
    archiveNum = ArgumentAt<int>(args, 2);
}

void ArchiveOpPanel::OnOpenIng() {
    PanelBase::OnOpenIng();
    Instance = this;
    for (const Handle<Button>& button : {Empty, btn_close})
        addBtnListener(
            button, [this] { Close(); }, false);
    // Saving is offered for used and empty slots alike. Loading needs a summary, so without one
    // the window closes again at once.
    if (OpenType == ArichiveOpenType::OnGameSave)
        OfferSaving();
    else if (archiveMsg)
        OfferLoading();
    else
        Close();
}

void ArchiveOpPanel::Close() { PanelMgr::Instance->ClosePanel(*this); }

void ArchiveOpPanel::OfferSaving() {
    // What the save would write; the question before overwriting names what it would replace.
    ShowSummary(Role::Name, SaveTimeText());
    Offer(DelBtn, "返回", [this] { Close(); });
    // A damaged summary counts as used here, so overwriting it is asked about as well.
    if (archiveMsg)
        Offer(LoadBtn, "覆盖", [this] {
            Ask("覆盖", ArchiveMgr::overwriteEvent);
            Log::Info("覆盖保存{}", archiveNum);
        });
    else
        Offer(LoadBtn, "保存", [this] { Save(); });
}

void ArchiveOpPanel::OfferLoading() {
    if (archiveMsg->damaged) {
        RoleName->SetText("存档信息受损");
        SaveTime->SetText("进入时将检查存档的其余部分");
    } else {
        ShowSummary(archiveMsg->roleName, archiveMsg->saveTime);
    }
    Offer(DelBtn, "删除", [this] { Ask("删除", ArchiveMgr::deleteEvent); });
    Offer(LoadBtn, "进入", [this] { Enter(); });
}

void ArchiveOpPanel::ShowSummary(const std::string& penName, const std::string& saveTime) {
    RoleName->SetText("角色名:" + penName);
    SaveTime->SetText("存档时间:" + saveTime);
}

void ArchiveOpPanel::Offer(Handle<Button> button, const char* caption, std::function<void()> action) {
    button->Caption()->SetText(caption);
    addBtnListener(button, std::move(action), false);
}

void ArchiveOpPanel::Ask(const std::string& action, const std::string& eventName) const {
    // Reads archiveMsg unchecked, so a summary must be present: OfferSaving binds this only after
    // testing for one, and OnOpenIng calls OfferLoading only with one. For "删除" and the name "A"
    // the question is "是否删除存档:A?".
    const std::string question =
        archiveMsg->damaged ? "是否" + action + "受损的存档?" : "是否" + action + "存档:" + archiveMsg->roleName + "?";
    PanelMgr& panels = *PanelMgr::Instance;
    panels.OpenPanel<OpNoticePanel>(&panels.GetNode(), {question, eventName, archiveNum});
}

void ArchiveOpPanel::Save() {
    if (ArchiveMgr::Instance->SaveArchive(archiveNum))
        Log::Info("保存{}", archiveNum);
    // The list's rows do not follow the summaries by themselves, so they are built again to show
    // the new save.
    ArchivePanel::Instance->UpdateArchive();
    ArchiveMgr::Instance->normalArhiveNum = archiveNum;
    Close();
}

void ArchiveOpPanel::Enter() {
    // The list closes only when entering succeeds; otherwise it stays open for another choice,
    // while this window closes either way.
    if (ArchiveMgr::Instance->EnterArchive(archiveNum))
        ArchivePanel::Instance->Close();
    Close();
}

} // namespace ink
