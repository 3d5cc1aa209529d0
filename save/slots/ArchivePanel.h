#pragma once

#include "framework/panels/PanelBase.h"

namespace ink {

enum class ArichiveOpenType { OnGameStart, OnGameSave };

/// The list of the six slots: for loading on the title screen, for saving in the game. Game time stands still while it
/// is open.
class ArchivePanel : public PanelBase {
public:
    static inline Handle<ArchivePanel> Instance;

    /// Opens the list under PanelMgr's own node.
    static void Open(ArichiveOpenType type);

    static void Describe(TypeBuilder<ArchivePanel>& type);
    /// Takes the ArichiveOpenType.
    void Init(const PanelArgs& args) override;
    void OnOpenIng() override;
    void OnCloseIng() override;

    /// Builds the rows again.
    void UpdateArchive();
    void OnSaveAndQuit();
    void Close();

private:
    void OnRowClick(int archiveNum);

    ArichiveOpenType openType = ArichiveOpenType::OnGameStart;
    Handle<Node> content;
    Handle<Button> btn_saveAndQuit;
    Handle<Button> btn_back;
    Handle<Button> btn_back1;
    Handle<Button> cancelArchiveBtn;
    Handle<Button> Empty;
    /// Stands in the place of the two buttons on the title screen.
    Handle<Node> txt_hint;
};

} // namespace ink
