/*
 * Keeps the main screen in step with the game. On opening, the panel registers for messages, fills
 * in its labels and binds the stat icons. After that, changes reach it in two ways: OnHandle
 * redraws what a message names, while OnFrame polls the clock, the skills and the author's status.
 * Most of the drawing methods remember the value they last showed and skip the widget when it has
 * not changed, which keeps the polling cheap.
 */
#include "progress/hud/MainPanel.h"

#include "RoleInfo.pb.h"
#include "app/Settings.h"
#include "day/author/Role.h"
#include "day/clock/Main.h"
#include "framework/common/CommonUtil.h"
#include "framework/common/PathConstant.h"
#include "framework/events/GameContext.h"
#include "framework/events/TheMessage.h"
#include "framework/reddots/RedPointManager.h"
#include "framework/tables/SettingIdConstant.h"
#include "platform/base/Numbers.h"
#include "platform/scene/ComponentCatalog.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "progress/hud/TheSingleView.h"
#include "save/record/RoleDataModel.h"
#include "writing/drafting/CreatBook.h"
#include "writing/serial/TheUpdatingBook.h"

namespace ink {
namespace {

// What the head icon and the status label show for one status; the icon is a file name without its
// folder.
struct StatusLook {
    RoleStatus status;
    const char* word;
    const char* icon;
};

// The order of the tests sets the priority. A sleeper with 10 energy shows as asleep, not tired; a
// worker shows as tired at 30 and as working again at 31. Whatever is left counts as idle.
StatusLook StatusOf(RoleType mode, int energy) {
    constexpr int tiredAt = 30;
    if (mode == RoleType::Sleep)
        return {RoleStatus::Sleep, "睡觉", PathConstant::icon_headSleep};
    if (energy <= tiredAt)
        return {RoleStatus::Tired, "劳累", PathConstant::icon_headTired};
    if (mode == RoleType::Working)
        return {RoleStatus::Working, "工作", PathConstant::icon_headWork};
    return {RoleStatus::Common, "发呆", PathConstant::icon_headBored};
}

} // namespace

void MainPanel::Describe(TypeBuilder<MainPanel>& type) {
    // The strings are the names of nodes and operations in the template, so they have to change
    // together with it.
    type.Link("btn_timeSpeed", &MainPanel::btn_timeSpeed)
        .Link("txt_timeSpeed", &MainPanel::txt_timeSpeed)
        .Link("btn_commonWork", &MainPanel::btn_commonWork)
        .Link("btn_hardWork", &MainPanel::btn_hardWork)
        .Link("txt_sleepTime", &MainPanel::txt_sleepTime)
        .Link("txt_wakeUpTime", &MainPanel::txt_wakeUpTime)
        .Link("btn_pause", &MainPanel::btn_pause)
        .Link("btn_resume", &MainPanel::btn_resume)
        .Link("txt_roleName", &MainPanel::txt_roleName)
        .Link("txt_mingQi", &MainPanel::txt_mingQi)
        .Link("txt_status", &MainPanel::txt_status)
        .Link("btn_headIcon", &MainPanel::btn_headIcon)
        .Link("img_headIcon", &MainPanel::img_headIcon)
        .Link("obj_titleRedPointUI", &MainPanel::obj_titleRedPointUI)
        .Link("img_energyBar", &MainPanel::img_energyBar)
        .Link("txt_energyBar", &MainPanel::txt_energyBar)
        .Link("txt_money", &MainPanel::txt_money)
        .Link("btn_identify", &MainPanel::btn_identify)
        .Link("btn_gameMenu", &MainPanel::btn_gameMenu)
        .Link("btn_newComerTask", &MainPanel::btn_newComerTask)
        .Link("obj_newComerTaskRedPoint", &MainPanel::obj_newComerTaskRedPoint)
        .Link("btn_active", &MainPanel::btn_active)
        .Link("btn_createNew", &MainPanel::btn_createNew)
        .Link("txt_createNewAndEnd", &MainPanel::txt_createNewAndEnd)
        .Link("btn_buy", &MainPanel::btn_buy)
        .Link("btn_freeAD", &MainPanel::btn_freeAD)
        .Link("btn_openPlayGamePanel", &MainPanel::btn_openPlayGamePanel)
        .Link("btn_openWikiPanel", &MainPanel::btn_openWikiPanel)
        .Link("obj_downBg", &MainPanel::obj_downBg)
        .Link("obj_jiaJuProcess", &MainPanel::obj_jiaJuProcess)
        .Link("img_jiaJuProcess", &MainPanel::img_jiaJuProcess)
        .Link("Diagnostics", &MainPanel::Diagnostics)
        .Link("txt_scoer", &MainPanel::txt_scoer)
        .Link("txt_total", &MainPanel::txt_total)
        .Link("txt_shangxian", &MainPanel::txt_shangxian)
        .Links("skills", &MainPanel::skills)
        .Operation("OpenBuyWindow", &MainPanel::OpenBuyWindow)
        .Operation("OnOpenArchivePanel", &MainPanel::OnOpenArchivePanel);
}

void MainPanel::OnOpenIng() {
    GameContext::RigsterEvent(EventDef::MainPanel, *this);
    HookButtons();
    // ShowDetails leaves energy and money alone; OnHandle draws those from their messages.
    ShowDetails();
    BindStatIcons();
}

void MainPanel::OnHandle(const std::any& args) {
    const auto* received = Received<MainPanelMessage>(args);
    // A message of another type comes back as null and is ignored.
    if (received == nullptr)
        return;
    const MainPanelMessage& message = *received;
    // Each kind of message fills only the field it needs, so read no other field in its case:
    // energyNum, moneyNum, process or theStr.
    switch (message.type) {
    case TheMessageType::AccomplishTask:
        InitRedPointShow();
        // The title depends on the fans, which are read again here because the message does not
        // carry them.
        ShowFameTitle();
        break;
    case TheMessageType::ShowNextTask:
        InitRedPointShow();
        break;
    case TheMessageType::ChangeEnergy:
        ShowEnergy(message.energyNum);
        break;
    case TheMessageType::ChangeMoney:
        ShowMoney(message.moneyNum);
        break;
    case TheMessageType::HideIdentifyBtn:
        btn_identify->GetNode().SetActive(false);
        break;
    case TheMessageType::MainDownBgShowHide:
        // The message carries no state. The background follows IsWriting at this moment, so a
        // sender has to set the flag first.
        obj_downBg->SetActive(CreatBook::IsWriting);
        break;
    case TheMessageType::ChangeRoleStatus:
        OnRoleStatusShowChange();
        break;
    case TheMessageType::FurnitureProcess:
        ShowFurnitureBuild(message.process);
        break;
    case TheMessageType::ChangeCreateAndEndBtnTxt:
        txt_createNewAndEnd->SetText(message.theStr);
        // Finishing a book sends nothing else, and would leave the writing background behind, blank.
        obj_downBg->SetActive(CreatBook::IsWriting);
        break;
    case TheMessageType::EnterDayLight:
        txt_timeSpeed->SetText(message.theStr);
        break;
    default:
        break;
    }
}

void MainPanel::OnFrame() {
    // The menu pauses and resumes too, so the two buttons follow the clock.
    const bool paused = Main::S->curTimeFlow == GameTimeFlow::Stop;
    btn_pause->GetNode().SetActive(!paused);
    btn_resume->GetNode().SetActive(paused);
    // The node is active only with the developer tools on, as ShowDetails decides, so players do
    // not pay for these texts.
    if (Diagnostics->IsActive())
        ShowDiagnostics();
    UpdateSkill();
    // The clock's hourly message comes before the mode has seen the new hour, and a press that starts or stops the
    // writing, or a change of energy, comes between two hours: the status follows the mode and the energy itself.
    OnRoleStatusShowChange();
}

void MainPanel::ShowDetails() {
    txt_roleName->SetText(Role::Name);
    ShowFameTitle();
    InitRedPointShow();
    obj_jiaJuProcess->SetActive(false);
    // The one button both starts and finishes a book, so its first label depends on whether a book
    // is in progress; later changes come by message.
    txt_createNewAndEnd->SetText(TheUpdatingBook::BookInProgress() != nullptr ? "完结" : "创作");
    obj_downBg->SetActive(CreatBook::IsWriting);
    // An author already identified in the record never sees the button; HideIdentifyBtn removes it
    // for one who identifies later.
    btn_identify->GetNode().SetActive(!RoleDataModel::Instance().Record().identified());
    Diagnostics->SetActive(Settings::Current().developerTools);
}

void MainPanel::BindStatIcons() {
    using namespace SettingIdConstant;
    // The stat views lie beside this panel and not inside it, so the paths start from its parent.
    // Every path has to lead to a TheSingleView, as the result is used without a test.
    const Node& canvas = *GetNode().Parent();
    UIUtil::InitSingleView(*canvas.Find<TheSingleView>("UI/Money"), AwardType::Item, moneyId);
    for (const auto& [path, property] : {std::pair{"UI/WLight", Property_LightId},
                                         {"UI/Fans", Property_FansId},
                                         {"UI2/UploadingPosition/TheUploading/Speed", Property_SpeedId},
                                         {"trans_roleSkill/EnvirSkill", Property_EnvirId},
                                         {"trans_roleSkill/RoleSkill", Property_RoleId},
                                         {"trans_roleSkill/StorySkill", Property_StoryId},
                                         {"trans_roleSkill/PenSkill", Property_PenId},
                                         {"UI/trans_strenthBar", Property_Strenth},
                                         {"UI/Hottt", Property_ReMen}})
        UIUtil::InitSingleView(*canvas.Find<TheSingleView>(path), AwardType::Property, property);
}

void MainPanel::InitRedPointShow() {
    // Binding again is how the dots are refreshed: OnHandle calls this whenever a task is
    // accomplished or the next one is shown.
    RedPointManager::Instance().SetRedPointUI(*obj_newComerTaskRedPoint, RedPointType::AllTaskBtn, 0);
    RedPointManager::Instance().SetRedPointUI(*obj_titleRedPointUI, RedPointType::TitleTaskBtn, 0);
}

void MainPanel::ShowFameTitle() {
    // The exchange stores the new count and returns the old one, so one expression both compares
    // and remembers. With 100 shown and 100 now, the label is left alone; with 120, it is
    // rewritten and 120 is kept. The methods below use the same pattern.
    if (std::exchange(shownFans_, Role::Fans) != Role::Fans)
        txt_mingQi->SetText(CommonUtil::Mingqi(Role::Fans));
}

void MainPanel::ShowEnergy(int energy) {
    if (std::exchange(shownEnergy_, energy) == energy)
        return;
    // The bar is a share of fullEnergy, while the label prints the number itself: 45 gives "45%".
    // The two agree only as long as fullEnergy is 100.
    img_energyBar->SetFill(static_cast<float>(energy) / Role::fullEnergy);
    txt_energyBar->SetText(fmt::format("{}%", energy));
}

void MainPanel::ShowMoney(std::int64_t money) {
    if (std::exchange(shownMoney_, money) != money)
        txt_money->SetText(UIUtil::ShowBigCount(money));
}

void MainPanel::ShowFurnitureBuild(float process) {
    // A process of 0 hides the bar, which is how a build ends; 0.5 shows it half full.
    obj_jiaJuProcess->SetActive(process != 0);
    img_jiaJuProcess->SetFill(process);
}

void MainPanel::OnRoleStatusShowChange() {
    // Mode and energy are read afresh on each call, so the ChangeRoleStatus message needs no
    // content and an extra call costs nothing but the comparison.
    const StatusLook look = StatusOf(Role::S->NowMod.type, Role::Enegy());
    if (std::exchange(curRoleStatus, look.status) == look.status)
        return;
    img_headIcon->SetPicture(std::string(PathConstant::iconOthersPath) + look.icon);
    txt_status->SetText(look.word);
}

void MainPanel::ShowDiagnostics() {
    const auto& book = TheUpdatingBook::S->UpdatingBook;
    // Between two books the texts keep the values of the last one.
    if (!book)
        return;
    txt_scoer->SetText("Scoer:" + FormatFixed(book->Scoer, 1));
    txt_total->SetText("Total:" + std::to_string(book->Total));
    // The limit is worked out from the book on the spot: a JichuScore of 3 and a FitScoer of 4
    // show 9.
    txt_shangxian->SetText("Score上限：" + FormatNumber(book->JichuScore + book->FitScoer + 2));
}

void MainPanel::UpdateSkill() {
    const RoleDataModel& model = RoleDataModel::Instance();
    // Frames can come before the record is ready, and its targets cannot be read until then.
    if (!model.InitOk)
        return;
    const auto& targets = model.Record().propertydata().fakeskill();
    // The record may hold fewer targets than there are labels, so the loop ends at the shorter of
    // the two and the remaining labels keep their text.
    for (int i = 0; i < std::ssize(shownSkills_) && i < targets.size(); ++i) {
        const std::pair values(Role::Skill().at(i), targets.Get(i));
        // The skill and its target are compared as a pair, so a change in either rewrites the
        // label. A skill of 12 with a target of 20 reads "12/20".
        if (std::exchange(shownSkills_.at(i), values) != values)
            skills.at(i)->SetText(fmt::format("{}/{}", values.first, values.second));
    }
}

} // namespace ink
