#pragma once

#include <optional>
#include <string>

#include "save/slots/ArchiveMsg.h"
#include "save/slots/ArchivePanel.h"

namespace ink {

/// One slot with what can be done to it: delete and enter on the title screen, save or overwrite in the game.
class ArchiveOpPanel : public PanelBase {
public:
    static inline Handle<ArchiveOpPanel> Instance;

    static void Describe(TypeBuilder<ArchiveOpPanel>& type);
    /// Takes the slot's optional summary, the ArichiveOpenType and the slot's number.
    void Init(const PanelArgs& args) override;
    void OnOpenIng() override;

    void Close();

private:
    void OfferSaving();
    void OfferLoading();
    void ShowSummary(const std::string& penName, const std::string& saveTime);
    void Offer(Handle<Button> button, const char* caption, std::function<void()> action);
    /// Asks before the action, such as "删除", is done to the slot.
    void Ask(const std::string& action, const std::string& eventName) const;
    void Save();
    void Enter();

    std::optional<ArchiveMsg> archiveMsg;
    ArichiveOpenType OpenType = ArichiveOpenType::OnGameStart;
    int archiveNum = 0;
    Handle<Label> RoleName;
    Handle<Label> SaveTime;
    Handle<Button> DelBtn;
    Handle<Button> LoadBtn;
    Handle<Button> Empty;
    Handle<Button> btn_close;
};

} // namespace ink
