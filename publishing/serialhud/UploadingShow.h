#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/panels/PanelBase.h"
#include "platform/scene/TemplateName.h"
#include "publishing/serialhud/Comments.h"
#include "publishing/serialhud/NumberText.h"

namespace ink {

class BookCover;
struct TheUpdateingBookItem;

/// The card that shows the book in progress, with its badges, and the sheet of reader comments that it opens.
class UploadingShow : public PanelBase {
public:
    static inline Handle<UploadingShow> S;

    static void Describe(TypeBuilder<UploadingShow>& type);
    void OnCreate() override;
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
    /// In every frame of a serial: the button, the contract badge, the chapter, the sales and the film.
    void Follow(const TheUpdateingBookItem& book);
    /// How much of the chapter is written.
    void ShowWords(const TheUpdateingBookItem& book);
    void ShowChapterDone();
    void ShowReaders(double readers);
    /// Nothing stands for a book that is out of the ranking.
    void ShowRank(std::optional<int> place);
    void ShowPits(int pits);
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

private:
    void charge(const TheUpdateingBookItem& book);
    void Sign(const TheUpdateingBookItem& book);
    void ShowChapter(const TheUpdateingBookItem& book);
    void ShowTakings(const TheUpdateingBookItem& book);
    void ShowStrategyTip() const;

    /// The templates of the comment sheet, of its rows and of the pit effect.
    TemplateName commentSheet_;
    std::vector<TemplateName> CommentsText;
    TemplateName KA;
    Comments A;

    Handle<BookCover> Cover;
    Handle<Label> Bookname;
    Handle<Label> genre;
    Handle<Label> txt_chapterNum;
    Handle<Button> btn_openBookContent;
    /// The cover, which opens the chapter reader.
    Handle<Button> btn_read;
    Handle<Image> img_upLoad;
    Handle<Label> txt_upLoadBtnTxt;
    /// The contract badges: none yet, the update contract, the revenue share.
    Handle<Node> Unsigned;
    Handle<Image> Zhuangtai;
    Handle<Image> Zhuangtai2;
    Handle<Label> salesText_;
    Handle<Label> filmText_;
    Handle<Node> trans_celve;
    Handle<Label> txt_curCelve;
    Handle<Label> txt_celveChapter;
    Handle<Button> btn_celve;

    NumberText nextChapter_, chapterCount_, rank_, copies_, countdown_, boxOffice_;
};

} // namespace ink
