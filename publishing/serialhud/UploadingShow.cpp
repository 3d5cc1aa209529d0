/*
 * Keeps the card of the running serial in step with its book and opens the sheet of reader
 * comments. CreatUpload fills the whole card, and from then on Follow renews the button, contract
 * badges, chapter and takings, while rank, score, hotness and readers change only through
 * UpdateData, ShowRank and ShowReaders. Several methods write the same label, above all Process
 * and BookRank, so the last call decides what is seen. OnCreate has to come first, because it
 * finds the labels that the takings are written to.
 */
#include "publishing/serialhud/UploadingShow.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "RoleInfo.pb.h"
#include "day/author/Role.h"
#include "day/author/RoleManager.h"
#include "day/clock/Main.h"
#include "framework/confirm/Event.h"
#include "framework/panels/PanelMgr.h"
#include "framework/popups/TipsPanel.h"
#include "framework/tables/SettingIdConstant.h"
#include "platform/base/Numbers.h"
#include "platform/device/Device.h"
#include "platform/motion/Tween.h"
#include "platform/scene/ComponentCatalog.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "progress/hud/TheSingleView.h"
#include "publishing/events/EventMake.h"
#include "publishing/works/CurBookContentPanel.h"
#include "publishing/works/WiKiPanel.h"
#include "save/record/RoleDataModel.h"
#include "writing/catalogue/BookCover.h"
#include "writing/serial/SerialRules.h"
#include "writing/serial/TheUpdatingBook.h"

namespace ink {

namespace {

using Item = TheUpdateingBookItem;

constexpr std::string_view outOfRanking = "未入榜";

std::string CopiesText(std::int64_t copies) { return UIUtil::ShowBigCount(copies) + "册"; }

// charge runs in every frame, so the path is compared first and the picture is set only when the
// button changes between rest and writing.
void SetPictureOnce(Image& image, std::string_view path) {
    if (image.PicturePath() != path)
        image.SetPicture(path);
}

/// A badge that applies fades in while time flows; one that does not is made ready to fade in again.
void FadeBadge(Image& badge, bool applies) {
    // About twenty frames of flowing time take a badge from 0 to full. While time stands still the
    // alpha stays where it is, and the fade goes on from there afterwards.
    constexpr float fadePerFrame = 0.05F;
    badge.GetNode().SetActive(applies);
    if (!applies)
        badge.SetAlpha(0);
    else if (Main::TimeFlow)
        badge.SetAlpha(std::min(1.0F, badge.Alpha() + fadePerFrame));
}

} // namespace

void UploadingShow::Describe(TypeBuilder<UploadingShow>& type) {
    type.TemplatePath("Comments", &UploadingShow::commentSheet_)
        .TemplatePath("CommentsText", &UploadingShow::CommentsText)
        .TemplatePath("KA", &UploadingShow::KA)
        .Link("obj_upLoadShow", &UploadingShow::obj_upLoadShow)
        .Link("Cover", &UploadingShow::Cover)
        .Link("Bookname", &UploadingShow::Bookname)
        .Link("genre", &UploadingShow::genre)
        .Link("BookRank", &UploadingShow::BookRank)
        .Link("BookUsers", &UploadingShow::BookUsers)
        .Link("BookScore", &UploadingShow::BookScore)
        .Link("Hot", &UploadingShow::Hot)
        .Link("Process", &UploadingShow::Process)
        .Link("img_processBar", &UploadingShow::img_processBar)
        .Link("txt_chapterNum", &UploadingShow::txt_chapterNum)
        .Link("btn_openBookContent", &UploadingShow::btn_openBookContent)
        .Link("btn_read", &UploadingShow::btn_read)
        .Link("img_upLoad", &UploadingShow::img_upLoad)
        .Link("txt_upLoadBtnTxt", &UploadingShow::txt_upLoadBtnTxt)
        .Link("Unsigned", &UploadingShow::Unsigned)
        .Link("Zhuangtai", &UploadingShow::Zhuangtai)
        .Link("Zhuangtai2", &UploadingShow::Zhuangtai2)
        .Link("Sales", &UploadingShow::Sales)
        .Link("Piaofang", &UploadingShow::Piaofang)
        .Link("Keng", &UploadingShow::Keng)
        .Link("trans_celve", &UploadingShow::trans_celve)
        .Link("txt_curCelve", &UploadingShow::txt_curCelve)
        .Link("txt_celveChapter", &UploadingShow::txt_celveChapter)
        .Link("btn_celve", &UploadingShow::btn_celve);
}

// Looks up the two inner labels once, because ShowTakings writes to them in every frame. Sales and
// Piaofang must be linked by then.
void UploadingShow::OnCreate() {
    S = this;
    salesText_ = Sales->Find<Label>("Text");
    filmText_ = Piaofang->Find<Label>("Text");
}

void UploadingShow::OnFirstFrame() {
    // Until this has run, A holds empty lists, and a sheet opened by CheckConments would find no
    // comments to show.
    A = Comments::Read();
    addBtnListener(
        btn_openBookContent, [this] { OnShowBookContent(); }, true);
    addBtnListener(btn_read, CurBookContentPanel::Open, true);
}

void UploadingShow::Init() {
    InitCelveShow();
    // Init may run more than once. Without the clearing, each further run would add a handler and
    // one press would open several tips.
    btn_celve->onClick.Clear();
    btn_celve->onClick.Add(*this, [this] { ShowStrategyTip(); });
}

void UploadingShow::CreatUpload() { CreatUpload(TheUpdatingBook::CurrentBook()); }

void UploadingShow::CreatUpload(const TheUpdateingBookItem& Books) {
    obj_upLoadShow->SetActive(true);
    Cover->Show(Books.Typetext, Books.Themetext);
    genre->SetText(Books.Typetext + "·" + Books.Themetext);
    Bookname->SetText("《" + Books.Name + "》");
    UpdateData(Books);
    // Past the first chapter with no new one begun, the bar is shown full; otherwise it shows the
    // words written. Follow, further down, may still replace the text: at Chapter 5 with nobody
    // writing, "连载中" gives way to "共5章" while the bar stays full.
    if (Books.Chapter > 1 && !Books.IsChapterStarted())
        ShowChapterDone();
    else
        ShowWords(Books);

    const std::int64_t copies = Books.Shourus[Item::CopiesSold];
    Sales->SetActive(Books.Sign3 == ContractState::Signed);
    salesText_->SetText(copies != 0 ? CopiesText(copies) : "等待发售");
    // The film badge stays on for every state ordered from Signed upwards, so it survives the
    // premiere, whereas the sales badge needs exactly Signed.
    Piaofang->SetActive(Books.Sign5 >= ContractState::Signed);
    ShowPits(Books.Keng);
    // Full alpha is set before Follow runs, so a contract badge that already applies stands there
    // at once instead of fading in. Sign then puts the one that does not apply back to 0.
    Zhuangtai->SetAlpha(1);
    Zhuangtai2->SetAlpha(1);

    for (const auto& [cell, property] :
         {std::pair{"Sub", SettingIdConstant::Property_Sub}, std::pair{"Tap", SettingIdConstant::Property_ReDu}})
        UIUtil::InitSingleView(*obj_upLoadShow->Find<TheSingleView>(cell), AwardType::Property, property);
    Follow(Books);
}

void UploadingShow::HideUpload() { obj_upLoadShow->SetActive(false); }

void UploadingShow::UpdateData(const TheUpdateingBookItem& book) {
    constexpr double lastListedRank = 100;
    constexpr double bestScore = 10;
    // The rank can be a fraction. 100 is still listed and 100.5 is not, and 37.9 is shown as 37.
    if (book.Rank > lastListedRank)
        BookRank->SetText(outOfRanking);
    else
        BookRank->SetText(fmt::format("{}位", TruncateToInt(book.Rank)));
    // A score below 10 gets one decimal, as in 7.5, and 10 itself is written without one. Unless
    // Getscoer is exactly 1, the label says that the score is still awaited.
    BookScore->SetText(book.Getscoer == 1 ? FormatFixed(book.GoalScoer, book.GoalScoer < bestScore ? 1 : 0)
                                          : "等待评分");
    // The cell has no room for all the digits of a fraction.
    Hot->SetText(FormatFixed(book.Hot, book.Hot == std::floor(book.Hot) ? 0 : 1) + "°");
    ShowReaders(book.Users);
}

void UploadingShow::Follow(const TheUpdateingBookItem& book) {
    charge(book);
    Sign(book);
    ShowChapter(book);
    ShowTakings(book);
}

void UploadingShow::charge(const TheUpdateingBookItem& book) {
    // For a finished book only the caption changes; the picture stays as it last was.
    if (book.IsWrittenToTheEnd()) {
        txt_upLoadBtnTxt->SetText("完结");
        return;
    }
    txt_upLoadBtnTxt->SetText(TheUpdatingBook::UpWriting ? "休息" : "更新");
    SetPictureOnce(*img_upLoad, TheUpdatingBook::UpWriting ? "Main/btn_xiuxi" : "Main/btn_dagao");
}

void UploadingShow::Sign(const TheUpdateingBookItem& book) {
    // The revenue share outranks the update contract: with Sign2 signed, the first badge goes off
    // whatever Sign1 says. So exactly one of the three badges is active at a time.
    const bool onSale = book.Sign2 == ContractState::Signed;
    const bool contracted = book.Sign1 == ContractState::Signed && !onSale;
    Unsigned->SetActive(!contracted && !onSale);
    FadeBadge(*Zhuangtai, contracted);
    FadeBadge(*Zhuangtai2, onSale);
}

// The card counts the draft as the first chapter, so the one that is being written is one past Chapter.
void UploadingShow::ShowChapter(const TheUpdateingBookItem& book) {
    txt_chapterNum->GetNode().SetActive(!book.IsWrittenToTheEnd());
    // At Chapter 5 this reads "第6章", while the count below reads "共5章". Each wording needs its own
    // NumberText, because that class compares only the number: with a shared one, the second label
    // would get the text of the first.
    txt_chapterNum->SetText(nextChapter_.Of(book.Chapter, [](std::int64_t n) { return fmt::format("第{}章", n + 1); }));
    // While a chapter is being written or has been begun, Process is left alone, so the percentage
    // from ShowWords stays visible.
    if (!TheUpdatingBook::UpWriting && !book.IsChapterStarted())
        Process->SetText(chapterCount_.Of(book.Chapter, [](std::int64_t n) { return fmt::format("共{}章", n); }));
}

void UploadingShow::ShowTakings(const TheUpdateingBookItem& book) {
    // CopiesSold only decides whether there is anything to show; the number itself comes from
    // CopiesSoFar. Before the first copy, the waiting text that CreatUpload has set remains.
    if (book.Shourus[Item::CopiesSold] >= 1)
        salesText_->SetText(copies_.Of(book.CopiesSoFar(), CopiesText));
    // The one label serves both stages of a film: the days left until the premiere, then the box
    // office. In any other state its text is not touched.
    if (book.Sign5 == ContractState::Signed) {
        const int days =
            SerialRules::DaysToPremiere(EventMake::S->Days[EventMake::premiereDate], Main::Day, Main::daysPerMonth);
        filmText_->SetText(countdown_.Of(days, [](std::int64_t n) { return fmt::format("{}天后上映", n); }));
    } else if (book.Sign5 == ContractState::Released) {
        filmText_->SetText(
            boxOffice_.Of(book.Shourus[Item::BoxOffice], [](std::int64_t n) { return Old::Event::NumShow(n) + "元"; }));
    }
}

void UploadingShow::ShowWords(const TheUpdateingBookItem& book) {
    const int length = WordsPerChapter(book.Net);
    // A negative word count is shown as nothing written.
    const int written = std::max(0, book.NowZiShu);
    // With a chapter length of 0 there is nothing to measure against, so the label and the bar
    // keep what they showed before.
    if (length == 0)
        return;
    Process->SetText(fmt::format("{}%", written / (length / 100)));
    img_processBar->SetFill(static_cast<float>(written) / static_cast<float>(length));
}

void UploadingShow::ShowChapterDone() {
    Process->SetText("连载中");
    img_processBar->SetFill(1);
}

// The fraction is cut off, not rounded: 1999.9 readers count as 1999.
void UploadingShow::ShowReaders(double readers) { BookUsers->SetText(Old::Event::NumShow(TruncateToInt(readers))); }

// No place gives the same words that UpdateData uses for a rank past 100. Unlike UpdateData, this
// method does not compare the place with that limit.
void UploadingShow::ShowRank(std::optional<int> place) {
    if (place)
        BookRank->SetText(rank_.Of(*place, [](std::int64_t n) { return fmt::format("第{}位", n); }));
    else
        BookRank->SetText(outOfRanking);
}

// The number is written even when the badge is hidden, so it is never left over from an earlier
// book. Hiding it also switches off the effect of Kanimi.
void UploadingShow::ShowPits(int pits) {
    Keng->SetActive(pits > 0);
    Keng->Find<Label>("Text")->SetText(std::to_string(pits));
}

void UploadingShow::Kanimi() {
    constexpr float fadeSeconds = 1.5F;
    // Under a hidden badge the effects would pile up unseen.
    if (!Keng->IsActiveInScene())
        return;
    // The effect is a child of the badge, so it moves and hides with it. It starts at the badge's
    // origin at twice its size and fades out over 1.5 seconds.
    Node& effect = Instantiate(KA, *Keng);
    effect.SetScale(2);
    effect.SetLocalPosition({0, 0});
    TweenAlpha(*effect.Get<Image>(), 0, fadeSeconds).Eased(Ease::InOutSine);
}

void UploadingShow::InitCelveShow() {
    const int chaptersLeft = RoleDataModel::Instance().GetBookData().remaincelvechapter();
    const std::string name = RoleManager::Instance().GetCelveName(TheUpdatingBook::S->Type);
    // A book's first strategy ends with one of its five chapters unused, and the badge keeps showing it. A slot saved
    // in that gap no longer knows the strategy's name, and a badge without one says nothing.
    trans_celve->SetActive(chaptersLeft > 0 && !name.empty());
    // ShowStrategyTip reads the name and the count back from these two labels and looks up the
    // description by that name. Any decoration added to the text here would also end up in that
    // lookup.
    txt_curCelve->SetText(name);
    txt_celveChapter->SetText(std::to_string(chaptersLeft));
}

void UploadingShow::ShowStrategyTip() const {
    const std::string text =
        fmt::format("{}\n该策略的持续时间还剩{}章", Main::S->GetCeLueDesByCeLueName(txt_curCelve->Text()),
                    txt_celveChapter->Text());
    PanelMgr::Instance->OpenTips({.tipsType = TipsType::Customize, .customizeContent = text},
                                 btn_celve->GetNode().WorldPosition());
}

void UploadingShow::CheckConments() {
    const Item& book = TheUpdatingBook::CurrentBook();
    Node& sheet = UIUtil::InstantiateStretched(commentSheet_, Old::Event::S->GetNode());
    UIUtil::PanelScale(*sheet.Find("UploadBack"));
    // The number of texts varies, so the rows are counted from the result. With six texts, the top
    // row gets the most likes and row 5, the last, gets none; an empty result leaves the grid
    // without rows.
    const std::vector<std::string> texts = A.AddCom(book, Role::Name);
    const int rows = static_cast<int>(texts.size());
    for (int i = 0; i < rows; ++i) {
        // Each row draws its own template, so neighbouring comments can differ in looks.
        const Node& row = Instantiate(RandomEntry(CommentsText), *sheet.Find("grid"));
        row.Find<Label>("CommentText")->SetText(texts[i]);
        row.Find<Label>("People")->SetText(Old::Event::NumShow(CommentLikes(book.Users, i, rows)));
    }
    // Time stands still from here on, which also halts the fading of the badges. This class does
    // not start it again.
    Main::TimeFlow = false;
}

void UploadingShow::OnShowBookContent() { WiKiPanel::Open(WiKiPanel::booksPage); }

} // namespace ink
