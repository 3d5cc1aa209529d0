#pragma once

#include <string>
#include <vector>

#include "framework/panels/PanelBase.h"

namespace ink {

/// The chapter reader: a story with one page for each chapter that the book in progress has reached. Game time stands
/// still while it is open.
class CurBookContentPanel : public PanelBase {
public:
    /// Does nothing without a book in progress.
    static void Open();

    static void Describe(TypeBuilder<CurBookContentPanel>& type);
    void Init(const PanelArgs& args) override;
    void OnOpenIng() override;
    void OnCloseIng() override;

    void ShowNextPage();
    void ShowForPage();

private:
    void RegisterBtnClick();
    void InitShow();
    void ShowContent(int index);
    void SetHeight();
    void PageShow();
    int LastPage() const;

    std::vector<std::string> contentArr;
    int curShowChapterIndex = -1;
    Handle<Button> btn_emptyClose, btn_close, btn_left, btn_right;
    Handle<Node> trans_txtBg;
    Handle<Label> txt_curContent, txt_label;
};

} // namespace ink
