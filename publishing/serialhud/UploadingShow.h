#pragma once

#include <string>
#include <vector>

#include "framework/panels/PanelBase.h"

namespace ink {

struct TheUpdateingBookItem;

/// The card that shows the book in progress, with its badges, and the sheet of reader comments that it opens.
class UploadingShow : public PanelBase {
public:
    static inline Handle<UploadingShow> S;

    static void Describe(TypeBuilder<UploadingShow>& type);
    void OnCreate() override { S = this; }
    void OnFirstFrame() override;

    using PanelBase::Init;
    /// Sets up the strategy badge, once the author's record stands.
    void Init();
    /// Shows and fills the card; without an argument, for the book in progress.
    void CreatUpload(const TheUpdateingBookItem& Books);
    void CreatUpload();
    void HideUpload();
    void UpdateData(const TheUpdateingBookItem& book);
    void InitCelveShow();
    /// The effect of filling a pit.
    void Kanimi();
    void CheckConments();
    void OnShowBookContent();

    Handle<Node> obj_upLoadShow;
    Handle<Label> BookRank;
    Handle<Label> BookUsers;
    Handle<Label> BookScore;
    Handle<Label> Hot;
    Handle<Label> Process;
    Handle<Image> img_processBar;
    /// Badges, each with a label "Text".
    Handle<Node> Sales;
    Handle<Node> Piaofang;
    Handle<Node> Keng;
};

} // namespace ink
