/*
 * Runs the works panel, with its three tabs, sound switches and save upload. The page passed to
 * Open reaches Init as an argument, and OnOpenIng ends by clicking the tab for it, so a page is
 * filled by the same handler whether the game or the player chose it. Each handler first selects
 * its tab and then reads the current data, and the two that add rows or cards clear the old ones
 * before. The game clock is held by a count that OnOpenIng raises and OnCloseIng lowers.
 */
#include "publishing/works/WiKiPanel.h"

#include <fmt/format.h>

#include "RoleInfo.pb.h"
#include "day/author/Role.h"
#include "day/clock/Main.h"
#include "framework/panels/PanelMgr.h"
#include "framework/popups/BigTipsPanel.h"
#include "framework/sound/AuditionManage.h"
#include "platform/base/Numbers.h"
#include "platform/device/AudioSource.h"
#include "platform/device/Device.h"
#include "platform/scene/ComponentCatalog.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "publishing/works/AuthorPortrait.h"
#include "publishing/works/SaveUpload.h"
#include "publishing/works/SingleBookIntroView.h"
#include "publishing/works/WealthList.h"
#include "save/record/RoleDataModel.h"
#include "save/slots/ArchiveMgr.h"
#include "writing/serial/TheUpdatingBook.h"

namespace ink {
namespace {

// The sources are looked up by node name on every use and dereferenced at once, so the scene must
// contain both nodes while the panel is in use.
AudioSource& Music() { return *FindInScene<AudioSource>("Main Camera"); }

AudioSource& Effects() { return *FindInScene<AudioSource>("Role"); }

// Sound is either fully on or off. The volume goes to the preferences as well as to the source, so
// that the stored setting and what is heard agree.
void SwitchSound(AudioSource& source, const char* preference, bool open) {
    const float volume = open ? 1 : 0;
    TheDevice().preferences->SetFloat(preference, volume);
    source.SetVolume(volume);
}

// The button to turn sound on is visible only while the source is silent, and the other one only
// while it is not, so one of the two is shown at a time. A volume of 0.4 counts as on.
void ShowSwitch(const AudioSource& source, Button& open, Button& close) {
    open.GetNode().SetActive(source.Volume() == 0);
    close.GetNode().SetActive(source.Volume() != 0);
}

} // namespace

// The page must be passed as an int, because Init reads it back by that type.
void WiKiPanel::Open(int page) {
    PanelMgr& panels = *PanelMgr::Instance;
    panels.OpenPanelByType<WiKiPanel>(ObjectPoolSingle::WiKiPanel, panels.GetPanelParent(), {page});
}

void WiKiPanel::Describe(TypeBuilder<WiKiPanel>& type) {
    type.Inherit<PanelBase>()
        .Link("btn_intro", &WiKiPanel::btn_intro)
        .Link("btn_range", &WiKiPanel::btn_range)
        .Link("btn_book", &WiKiPanel::btn_book)
        .Link("trans_intro", &WiKiPanel::trans_intro)
        .Link("trans_range", &WiKiPanel::trans_range)
        .Link("trans_book", &WiKiPanel::trans_book)
        .Link("btn_emptyClose", &WiKiPanel::btn_emptyClose)
        .Link("btn_close", &WiKiPanel::btn_close)
        .Link("txt_roleEnvirSkill", &WiKiPanel::txt_roleEnvirSkill)
        .Link("txt_roleRoleSkill", &WiKiPanel::txt_roleRoleSkill)
        .Link("txt_roleStorySkill", &WiKiPanel::txt_roleStorySkill)
        .Link("txt_rolePenSkill", &WiKiPanel::txt_rolePenSkill)
        .Link("txt_money", &WiKiPanel::txt_money)
        .Link("txt_fans", &WiKiPanel::txt_fans)
        .Link("txt_intro", &WiKiPanel::txt_intro)
        .Link("btn_openBgm", &WiKiPanel::btn_openBgm)
        .Link("btn_closeBgm", &WiKiPanel::btn_closeBgm)
        .Link("btn_openBgc", &WiKiPanel::btn_openBgc)
        .Link("btn_closeBgc", &WiKiPanel::btn_closeBgc)
        .Link("trans_rankGrid", &WiKiPanel::trans_rankGrid)
        .Link("txt_rankLabel", &WiKiPanel::txt_rankLabel)
        .Link("txt_roleName", &WiKiPanel::txt_roleName)
        .Link("trans_bookGrid", &WiKiPanel::trans_bookGrid)
        .Link("noBooks", &WiKiPanel::noBooks)
        .Link("btn_uploadArchive", &WiKiPanel::btn_uploadArchive)
        .Operation("OntipClick", &WiKiPanel::OntipClick);
}

void WiKiPanel::Init(const PanelArgs& args) { openPageIndex = ArgumentAt<int>(args, 0); }

// The order matters: old rows and cards go first, and the listeners must be in place before the
// click at the end, which depends on them to fill the page.
void WiKiPanel::OnOpenIng() {
    SetPanelStyle(PanelStyle::Scale);
    Clear();
    RegisterBtnClick();
    InitShow();
    PanelMgr::Instance->AddBlockTimeFlowCount();
    PanelBase::OnOpenIng();
    // A page outside 0 to 2 selects no tab: with 5 the panel still opens, but no handler runs. The
    // check also guards the index into the array.
    if (openPageIndex >= profilePage && openPageIndex <= booksPage)
        Tabs()[static_cast<std::size_t>(openPageIndex)]->Click();
}

// Must match the one increase in OnOpenIng, or game time would stay stopped or start again too
// early.
void WiKiPanel::OnCloseIng() { PanelMgr::Instance->DecreaseBlockTimeFlowCount(); }

void WiKiPanel::Clear() {
    ClearBook();
    ClearRank();
}

// The sound buttons share a handler for each source, with the wanted state bound in; the tabs and
// the upload bind only the panel.
void WiKiPanel::RegisterBtnClick() {
    addBtnListener(btn_intro, std::bind_front(&WiKiPanel::OnIntroClick, this), false);
    addBtnListener(btn_range, std::bind_front(&WiKiPanel::OnRankClick, this), false);
    addBtnListener(btn_book, std::bind_front(&WiKiPanel::OnBookClick, this), false);
    addBtnListener(btn_openBgm, std::bind_front(&WiKiPanel::OnBgmClick, this, true), true);
    addBtnListener(btn_closeBgm, std::bind_front(&WiKiPanel::OnBgmClick, this, false), true);
    addBtnListener(btn_openBgc, std::bind_front(&WiKiPanel::OnBgcClick, this, true), true);
    addBtnListener(btn_closeBgc, std::bind_front(&WiKiPanel::OnBgcClick, this, false), true);
    addBtnListener(btn_uploadArchive, std::bind_front(&WiKiPanel::OnArchiveUpload, this), true);
    const auto close = [this] { PanelMgr::Instance->ClosePanel(*this); };
    addBtnListener(btn_emptyClose, close, true);
    addBtnListener(btn_close, close, true);
}

// Reads the volumes from the sources themselves, so the buttons show the state in force. It runs
// again after every switch.
void WiKiPanel::InitShow() {
    ShowSwitch(Music(), *btn_openBgm, *btn_closeBgm);
    ShowSwitch(Effects(), *btn_openBgc, *btn_closeBgc);
}

// The page number is the position in both arrays, so `pages`, Tabs() and the page constants must
// keep the same order. A change to one alone would light up one tab and show the page of another.
void WiKiPanel::SelectTab(int page) {
    const std::array pages{trans_intro, trans_range, trans_book};
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const bool chosen = static_cast<int>(i) == page;
        pages[i]->SetActive(chosen);
        UIUtil::ShowTab(*Tabs()[i], chosen);
    }
}

void WiKiPanel::OnIntroClick() {
    SelectTab(profilePage);
    // The labels are matched to Role::Skill() by position, so their order here must follow the
    // order of the skills there.
    const std::array skillLabels{txt_roleEnvirSkill, txt_roleRoleSkill, txt_roleStorySkill, txt_rolePenSkill};
    for (std::size_t i = 0; i < skillLabels.size(); ++i)
        skillLabels[i]->SetText(std::to_string(Role::Skill()[i]));
    // Fans are counted with a fraction, which is cut off before formatting: 1234.9 counts as 1234.
    // The same text goes into the label and the portrait, so the two agree.
    const std::string fans = UIUtil::ShowBigCount(TruncateToInt64(Role::Fans));
    txt_money->SetText("资产：" + UIUtil::ShowBigCount(Main::Money()));
    txt_fans->SetText("粉丝：" + fans);
    txt_intro->SetText(AuthorPortrait(fans));
}

void WiKiPanel::OnRankClick() {
    SelectTab(rankingPage);
    // Without this, a second click on the tab would add another set of rows below the first.
    ClearRank();
    ShowRank();
}

void WiKiPanel::ShowRank() {
    const std::vector<RoleRank> rivals = Rank::S->Rivals();
    // The place is listed only if some rival has less. With ten rivals, place 2 reads NO.3 and the
    // grid gets eleven rows; place 10 means that nobody is poorer, so the author is unlisted and
    // the ten rivals appear alone.
    const std::size_t place = WealthList::PlaceOf(Main::Money(), rivals);
    const bool listed = place < rivals.size();
    txt_roleName->SetText(Role::Name);
    txt_rankLabel->SetText(listed ? fmt::format("作家榜 NO.{}", place + 1) : "未上榜");
    WealthList::ShowRows(*trans_rankGrid,
                         listed ? WealthList::WithAuthor(rivals, {Role::Name, Main::Money()}) : rivals);
}

void WiKiPanel::ClearRank() { WealthList::ClearRows(*trans_rankGrid); }

void WiKiPanel::OnBookClick() {
    SelectTab(booksPage);
    ClearBook();
    const auto addCard = [this](const PanelArgs& args) {
        PanelMgr::Instance->OpenSingle<SingleBookIntroView>(ObjectPoolSingle::SingleBookIntroView, trans_bookGrid,
                                                            args);
    };
    // The card for the book in progress reads the serial itself, so it is added only when there is
    // one, and it comes before the finished books.
    if (TheUpdatingBook::BookInProgress() != nullptr)
        addCard({true});
    const auto& finished = RoleDataModel::Instance().GetBookData().finishbookdatalist();
    // Goes backwards, so the last entry of the saved list gets the first card among the finished
    // books. The argument pair is the one that SingleBookIntroView::Init expects.
    for (auto book = finished.rbegin(); book != finished.rend(); ++book)
        addCard({false, *book});
    // Counted once all cards have been added, so the notice depends on what the grid really holds.
    noBooks->SetActive(trans_bookGrid->ChildCount() == 0);
    trans_bookGrid->GetAbove<ScrollView>()->ScrollToTop();
}

void WiKiPanel::ClearBook() { PanelMgr::Instance->CloseAllSingle(*trans_bookGrid); }

// InitShow follows the change so that the pressed button gives way to its opposite.
void WiKiPanel::OnBgmClick(bool open) {
    SwitchSound(Music(), musicVolumeKey, open);
    InitShow();
}

void WiKiPanel::OnBgcClick(bool open) {
    SwitchSound(Effects(), effectsVolumeKey, open);
    InitShow();
}

// Reached through the operation name given in Describe, not through a listener from
// RegisterBtnClick.
void WiKiPanel::OntipClick() {
    const std::string title = "如何提升评分？";
    const std::string advice = "小说评分可以通过投入更多灵感，以及选择更新策略来提升；\n"
                               "如果小说评分一直不理想，可以考虑完结小说（太监），提升自己写作能力，选择更好的主题题材"
                               "搭配，重新开书来达到更好的分数；\n"
                               "定一个小目标，达到6分，再定一个大的目标，达到8分~";
    PanelMgr& panels = *PanelMgr::Instance;
    panels.OpenPanelByType<BigTipsPanel>(ObjectPoolSingle::BigTipsPanel, panels.GetPanelParent(), {title, advice});
}

// Sends the slot whose number ArchiveMgr gives at the time of the press. Further presses during an
// upload have no effect, as SaveUpload takes one at a time.
void WiKiPanel::OnArchiveUpload() { SaveUpload::S->UploadSingleArchive(ArchiveMgr::Instance->openArchiveNum()); }

} // namespace ink
