/*
 * Leads the player from the title screen into a game and back out of it. A new author goes through
 * CreatNewRole and RoleCreat, a saved one through Continue, and Back undoes either by resetting
 * the static state and loading the scene afresh. Continue and Back are not bound as operations in
 * DescribeTitle, so they are for callers in code. The agreement handles set here are also read by
 * CloseSetting, which refuses to close while one is shown.
 */
#include "day/author/Role.h"
#include "day/clock/Main.h"
#include "day/house/HouseManage.h"
#include "day/title/PenNames.h"
#include "day/title/StartNew.h"
#include "framework/ads/SDKManager.h"
#include "framework/boot/Game.h"
#include "framework/panels/PanelMgr.h"
#include "framework/sound/AuditionManage.h"
#include "framework/ui/UIUtil.h"
#include "platform/scene/ComponentCatalog.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TemplateName.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Toggle.h"
#include "progress/counters/AchievementManager.h"
#include "progress/hub/CloseCreat.h"
#include "progress/menu/Menumanerge.h"
#include "publishing/notices/Tongzhi.h"
#include "publishing/serialhud/UploadingShow.h"
#include "save/record/RoleDataModel.h"
#include "services/ads/ADController.h"
#include "writing/drafting/CreatBook.h"
#include "writing/drafting/TheCreating.h"

namespace ink {
namespace {

constexpr int longestPenName = 7;

const TemplateName userServiceAgreement{"Title/UserServiceAgreement"};
const TemplateName privacyAgreement{"Title/PrivacyAgreement"};

// The field has to be in the scene, since the result is used without a test; call this only while
// the pen name page exists.
InputField& PenNameField() { return *FindInScene<InputField>("Penname/InputField"); }

Node& ShowAgreement(const TemplateName& page) {
    return UIUtil::InstantiateStretched(page, *PanelMgr::Instance->GetPanelParent());
}

} // namespace

void CloseCreat::DescribeTitle(TypeBuilder<CloseCreat>& type) {
    type.Operation("CreatNewRole", &CloseCreat::CreatNewRole)
        .Operation("RandomName", &CloseCreat::RandomName)
        .Operation("RoleCreat", &CloseCreat::RoleCreat)
        .Operation("ShowUserServiceAgreement", &CloseCreat::ShowUserServiceAgreement)
        .Operation("ShowPrivacyAgreement", &CloseCreat::ShowPrivacyAgreement)
        .Operation("CloseUserServiceAgreement", &CloseCreat::CloseUserServiceAgreement)
        .Operation("ClosePrivacyAgreement", &CloseCreat::ClosePrivacyAgreement)
        .Operation("CloseGame", &CloseCreat::CloseGame)
        .Operation("CloseAsk", &CloseCreat::CloseAsk)
        .Operation("Change", &CloseCreat::Change)
        .Operation("CloseRole", &CloseCreat::CloseRole);
}

void CloseCreat::CreatNewRole() { StartNew::S->CheckSaves(); }

void CloseCreat::RandomName() {
    // Without a name from the table the field keeps what the player typed.
    if (const std::optional<std::string> name = RandomPenName())
        PenNameField().SetText(*name);
    else
        Log::Warning("名字表凑不出笔名");
}

// Counts UTF-16 units, so seven common Chinese characters pass and eight do not. An empty name
// passes as well.
bool CloseCreat::CheckName(std::string_view a) { return Utf16Length(a) <= longestPenName; }

void CloseCreat::RoleCreat() {
    // Both tests come before anything is created, so a refusal leaves the page as it was. The name
    // is judged first: with a long name and an unticked box, only the notice about the name
    // appears.
    if (!CheckName(PenNameField().Text())) {
        Tongzhi::S->CreatTongzhi("您的名字太长\n请重新输入");
        return;
    }
    if (!FindInScene<Toggle>("AgreeCheckbox")->IsOn()) {
        Tongzhi::S->CreatTongzhi("需要同意用户和隐私协议\n才能继续游戏");
        return;
    }
    AuditionManage::PlayClick();
    // The author has to exist before the first book's type is chosen, so this order matters.
    Role::CreatRole();
    UploadingShow::S->HideUpload();
    TheCreating::S->CreatType(false);
}

void CloseCreat::ShowUserServiceAgreement() { UserServiceAgreement = &ShowAgreement(userServiceAgreement); }

void CloseCreat::ShowPrivacyAgreement() { PrivacyAgreement = &ShowAgreement(privacyAgreement); }

void CloseCreat::CloseUserServiceAgreement() {
    AuditionManage::PlayClick();
    // Needs the handle that ShowUserServiceAgreement stored, so the page must have been opened
    // through it.
    UserServiceAgreement->Destroy();
}

void CloseCreat::ClosePrivacyAgreement() {
    AuditionManage::PlayClick();
    PrivacyAgreement->Destroy();
}

void CloseCreat::CloseGame() {
    AuditionManage::PlayClick();
    // Nothing quits here; OnQuit runs only when the hint calls back.
    PanelMgr::Instance->OpenCommonHint("是否退出游戏？", [] { SDKManager::Instance().OnQuit(); });
}

void CloseCreat::CloseAsk(Node& pressed) {
    AuditionManage::PlayClick();
    Close(pressed, "AskBack(Clone)");
}

bool CloseCreat::Continue() {
    AuditionManage::PlayClick();
    // The save is loaded before the title screen is removed, so a refused slot leaves the player
    // where they were. The house and the day are then built from the loaded state.
    if (!StartNew::S->LoadSaves())
        return false;
    DestroyInScene("Canvas/MainMenu");
    HouseManage::S->CreatHouse();
    Main::S->UpdateDay();
    return true;
}

// The new scene takes the two volumes from the preferences by itself.
void CloseCreat::Back() {
    PanelMgr::Instance->ClearAllPanelBlock();
    ADController::Instance->DestroyBannerAD();
    if (Menumanerge::Open_Menu)
        Menumanerge::S->OpenMenu();
    // This flag, the author's name and the clock are static and outlive the scene, so they are
    // reset by hand; otherwise the new title screen would start with the old game's values.
    CreatBook::IsWriting = false;
    RoleDataModel::Instance().Clear();
    // The old scene runs to the end of this frame. Without an author no hour passes in it, so none needs the record.
    Role::Name.clear();
    Main::TimeFlow = false;
    LoadScene(Game::gameScene);
}

void CloseCreat::Change(Node& pressed) {
    // The operation serves several buttons, and only the one with this name counts as progress for
    // the task.
    if (pressed.Name() == "btn_roleRange")
        AchievementManager::Instance().ChangeProcess(TaskType::ClickedWriterRange);
    // Brings another page forward by sending this one behind its siblings; nothing is destroyed.
    pressed.Parent()->MoveToBack();
    Log::Info("gaibiancengji");
}

void CloseCreat::CloseRole(Node& pressed) {
    AuditionManage::PlayClick();
    Close(pressed, "RoleMessage(Clone)");
}

} // namespace ink
