#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "day/clock/WorkType.h"
#include "framework/events/EventCenter.h"
#include "framework/events/GameCtrlManager.h"
#include "framework/panels/PanelBase.h"

namespace ink {

enum class RoleStatus { None, Common, Working, Sleep, Tired };

/// The main screen's frame: the author, the clock's buttons, the stocks and skills, and the buttons that open every
/// other window. It opens once an author exists, never closes, and then follows the messages on its event.
class MainPanel : public PanelBase, public INode {
public:
    static void Describe(TypeBuilder<MainPanel>& type);
    void OnOpenIng() override;
    void OnHandle(const std::any& args) override;
    void OnFrame() override;

    void OnWorkTypeBtnClick(WorkType workType);
    void OnTimeFlowBtnClick();
    static void SetTimeFlow(GameTimeFlow flow);
    static void GetFreeADNum();

    static void OnCreateNewClick();
    static void OnOpenIdentifyPanel();
    static void OpenMenu();
    static void OnOpenTaskPanel();
    static void OnOpenActivePanel();
    static void OnBuyClick();
    static void OpenBuyWindow();
    static void OnOpenPlayGame();
    static void OnOpenWiKi();
    static void OnOpenTitle();
    static void OnOpenArchivePanel();

private:
    void HookButtons();
    void ShowDetails();
    void BindStatIcons();
    void InitRedPointShow();
    void ShowFameTitle();
    void ShowEnergy(int energy);
    void ShowMoney(std::int64_t money);
    void ShowFurnitureBuild(float process);
    void OnRoleStatusShowChange();
    void ShowDiagnostics();
    void UpdateSkill();

    Handle<Button> btn_timeSpeed;
    Handle<Label> txt_timeSpeed;
    /// Each switches to the rhythm of its name, and is shown while the other is in force.
    Handle<Button> btn_commonWork;
    Handle<Button> btn_hardWork;
    Handle<Label> txt_sleepTime;
    Handle<Label> txt_wakeUpTime;
    Handle<Button> btn_pause;
    Handle<Button> btn_resume;

    Handle<Label> txt_roleName;
    Handle<Label> txt_mingQi;
    Handle<Label> txt_status;
    Handle<Button> btn_headIcon;
    Handle<Image> img_headIcon;
    Handle<Node> obj_titleRedPointUI;
    Handle<Image> img_energyBar;
    Handle<Label> txt_energyBar;
    Handle<Label> txt_money;
    /// In the order of the skills.
    std::vector<Handle<Label>> skills;

    Handle<Button> btn_identify;
    Handle<Button> btn_gameMenu;
    Handle<Button> btn_newComerTask;
    Handle<Node> obj_newComerTaskRedPoint;
    Handle<Button> btn_active;
    Handle<Button> btn_createNew;
    Handle<Label> txt_createNewAndEnd;
    Handle<Button> btn_buy;
    Handle<Button> btn_freeAD;
    Handle<Button> btn_openPlayGamePanel;
    Handle<Button> btn_openWikiPanel;

    Handle<Node> obj_downBg;
    Handle<Node> obj_jiaJuProcess;
    Handle<Image> img_jiaJuProcess;
    Handle<Node> Diagnostics;
    Handle<Label> txt_scoer;
    Handle<Label> txt_total;
    Handle<Label> txt_shangxian;

    RoleStatus curRoleStatus = RoleStatus::None;
    // These numbers arrive in every frame, and are formatted only when they change.
    std::optional<int> shownEnergy_;
    std::optional<double> shownFans_;
    std::optional<std::int64_t> shownMoney_;
    std::array<std::optional<std::pair<int, int>>, 4> shownSkills_;
};

} // namespace ink
