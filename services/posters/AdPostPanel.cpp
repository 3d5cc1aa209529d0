/*
 * Shows the poster of an advertised game and opens its link. The configured poster number selects
 * the picture, title and link through one shared index, so the tables must keep the same order.
 * Opening reads the number first, since the display depends on it, and a number that stands for no
 * poster closes the panel again at once.
 */
#include "services/posters/AdPostPanel.h"

#include "RoleInfo.pb.h"
#include "app/Settings.h"
#include "framework/boot/Game.h"
#include "framework/common/PathConstant.h"
#include "framework/panels/PanelMgr.h"
#include "platform/device/Device.h"
#include "platform/scene/ComponentCatalog.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "progress/counters/AchievementManager.h"
#include "save/record/RoleDataModel.h"
#include "services/config/VersionManage.h"

namespace ink {
namespace {

struct Poster {
    const char* large;
    const char* small;
    const char* title;
    Color titleColor;
};

constexpr int noPoster = static_cast<int>(PostShowType::None);
constexpr Color onDark = Color::FromBytes(255, 248, 236);
constexpr Color onLight = Color::FromBytes(100, 61, 61);
// In the order of PostShowType without None, so poster number 1 is entry 0.
constexpr std::array<Poster, 5> posters{{
    {PathConstant::brimlowADPost, PathConstant::tiny_brimlowADPost, "喵记夜面摊", onDark},
    {PathConstant::tessarinADPost, PathConstant::tiny_tessarinADPost, "云鲸邮差", onLight},
    {PathConstant::quorvale, PathConstant::tiny_quorvale, "橡果小骑士", onLight},
    {PathConstant::dunmere, PathConstant::tiny_dunmere, "咕噜潜水艇", onDark},
    {PathConstant::kestrow, PathConstant::tiny_kestrowPost, "雪坡急件", onLight},
}};

int ConfiguredPoster() { return TheDevice().preferences->GetInt(VersionManage::posterKey); }

/// The place of a poster in the tables of pictures and links.
std::size_t IndexOf(int poster) {
    // Number 3 gives index 2, while 0, -1 and 9 all give 0. The result is thus a valid index into
    // the table of five, but it can't tell None from the first poster; callers that care compare
    // with noPoster beforehand.
    return poster >= 1 && poster <= std::ssize(posters) ? static_cast<std::size_t>(poster - 1) : 0;
}

} // namespace

const char* AdPostPanel::ButtonPicture() {
    const int poster = ConfiguredPoster();
    // A null result is reserved for None; an unknown number still yields the first small picture.
    return poster == noPoster ? nullptr : posters.at(IndexOf(poster)).small;
}

void AdPostPanel::Describe(TypeBuilder<AdPostPanel>& type) {
    type.Inherit<PanelBase>()
        .Link("btn_emptyClose", &AdPostPanel::btn_emptyClose)
        .Link("btn_close", &AdPostPanel::btn_close)
        .Link("btn_gotoUrl", &AdPostPanel::btn_gotoUrl)
        .Link("txt_GotAward", &AdPostPanel::txt_GotAward)
        .Link("txt_title", &AdPostPanel::txt_title)
        .Link("img", &AdPostPanel::img);
}

void AdPostPanel::OnOpenIng() {
    PanelBase::OnOpenIng();
    // Kept for as long as the panel is open, so that the link opened later belongs to the poster
    // on show even if the preference changes meanwhile.
    curShowIndex = ConfiguredPoster();
    InitClick();
    InitShow();
}

void AdPostPanel::GotoUrl() {
    const Settings& settings = Settings::Current();
    const bool isPlazor = Game::Instance->gameChannel == GameChannel::_Plazor;
    // The channel chooses between two lists of links, and both are indexed like the posters. at()
    // throws if the chosen list is too short.
    TheDevice().urls->Open((isPlazor ? settings.plazorPosterLinks : settings.posterLinks).at(IndexOf(curShowIndex)));
    // Only the first visit counts towards the achievement. The same flag hides the award hint when
    // the panel is next opened.
    if (auto& counters = RoleDataModel::Instance().GetAchievementData(); !counters.iffirstgotnoad()) {
        AchievementManager::Instance().ChangeProcess(TaskType::ClickedPost);
        counters.set_iffirstgotnoad(true);
    }
    Close();
}

void AdPostPanel::Close() { PanelMgr::Instance->ClosePanel(*this); }

void AdPostPanel::InitClick() {
    for (const Handle<Button>& button : {btn_emptyClose, btn_close})
        addBtnListener(
            button, [this] { Close(); }, true);
    addBtnListener(
        btn_gotoUrl, [this] { GotoUrl(); }, true);
}

void AdPostPanel::InitShow() {
    // The pooled panel outlives an author, so the hint must be able to come back.
    txt_GotAward->SetActive(!RoleDataModel::Instance().GetAchievementData().iffirstgotnoad());
    // Leaves before the picture and title are touched, as None has no entry in the table and
    // IndexOf would turn it into the first poster.
    if (curShowIndex == noPoster) {
        Close();
        return;
    }
    const Poster& poster = posters.at(IndexOf(curShowIndex));
    img->SetPicture(poster.large);
    txt_title->SetText(poster.title);
    txt_title->SetColor(poster.titleColor);
}

} // namespace ink
