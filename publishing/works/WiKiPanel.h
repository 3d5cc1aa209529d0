#pragma once

#include <array>

#include "framework/panels/PanelBase.h"

namespace ink {

/// The works panel: the author's profile, the wealth list and a card for every book, with the sound switches and the
/// save upload below them. Its one argument is the page to open on, an int. Game time stands still while it is open.
class WiKiPanel : public PanelBase {
public:
    static constexpr int profilePage = 0;
    static constexpr int rankingPage = 1;
    static constexpr int booksPage = 2;

    static void Open(int page);

    static void Describe(TypeBuilder<WiKiPanel>& type);
    void Init(const PanelArgs& args) override;
    void OnOpenIng() override;
    void OnCloseIng() override;
    void Clear() override;

    void OnIntroClick();
    void OnRankClick();
    void OnBookClick();
    void OnBgmClick(bool open);
    void OnBgcClick(bool open);
    void OntipClick();
    void OnArchiveUpload();

private:
    void RegisterBtnClick();
    void InitShow();
    void SelectTab(int page);
    std::array<Handle<Button>, 3> Tabs() const { return {btn_intro, btn_range, btn_book}; }
    void ShowRank();
    void ClearRank();
    void ClearBook();

    int openPageIndex = profilePage;
    Handle<Button> btn_intro, btn_range, btn_book;
    Handle<Node> trans_intro, trans_range, trans_book;
    Handle<Button> btn_emptyClose, btn_close;
    Handle<Label> txt_roleEnvirSkill, txt_roleRoleSkill, txt_roleStorySkill, txt_rolePenSkill;
    Handle<Label> txt_money, txt_fans, txt_intro;
    Handle<Button> btn_openBgm, btn_closeBgm, btn_openBgc, btn_closeBgc;
    Handle<Node> trans_rankGrid;
    Handle<Label> txt_rankLabel, txt_roleName;
    Handle<Node> trans_bookGrid;
    Handle<Node> noBooks;
    Handle<Button> btn_uploadArchive;
};

} // namespace ink
