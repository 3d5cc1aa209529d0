/*
 * Runs one piece of work from its moving bar to its result. Open creates the overlay, starts JD
 * and fills in the title, pictures and tip. JD advances the bar frame by frame, calls the `finish`
 * callback, shows what it returns and asks for a save. OnCreate and OnDestroy raise and lower a
 * count in PanelMgr, and the two must stay paired or game time would not start again.
 */
#include "day/activities/WorkingOverlay.h"

#include "framework/common/PathConstant.h"
#include "framework/panels/PanelMgr.h"
#include "framework/tables/DataTable.h"
#include "framework/ui/UIUtil.h"
#include "platform/device/Device.h"
#include "platform/device/Log.h"
#include "platform/motion/Flipbook.h"
#include "platform/scene/ComponentCatalog.h"
#include "platform/scene/TemplateName.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "save/record/RoleDataModel.h"
#include "save/slots/ArchiveMgr.h"

namespace ink {
namespace {

constexpr float barLength = 325;
// Taken off once a frame, so the length of the work is counted in frames, not seconds. After 92
// frames 3 of the 325 are left, and the 93rd ends the loop.
constexpr float barStep = 3.5F;
constexpr Color criticalColor = Color::FromBytes(245, 100, 175);
constexpr Color plainColor = Color::FromBytes(100, 181, 245);

const TemplateName overlayTemplate{"UIPanel/Working"};

} // namespace

void WorkingOverlay::Open(const std::string& title, const std::string& scene, std::function<WorkResult()> finish) {
    Node& node = UIUtil::InstantiateStretched(overlayTemplate, *PanelMgr::Instance->GetPanelParent());
    WorkingOverlay& overlay = *node.Get<WorkingOverlay>();
    // JD waits for the next frame before its first step, so the title, pictures and tip below are
    // set before the bar moves.
    overlay.StartRoutine(overlay.JD(std::move(finish)));
    overlay.Title->SetText(title);
    overlay.ShowScene(scene);
    overlay.ShowTip();
    UIUtil::PanelScale(*overlay.trans_content);
}

void WorkingOverlay::Describe(TypeBuilder<WorkingOverlay>& type) {
    type.Link("trans_content", &WorkingOverlay::trans_content)
        .Link("Title", &WorkingOverlay::Title)
        .Link("Anim", &WorkingOverlay::Anim)
        .Link("bar", &WorkingOverlay::bar)
        .Link("txt_smallTips", &WorkingOverlay::txt_smallTips)
        .Link("txt_waiting", &WorkingOverlay::txt_waiting)
        .Link("Result", &WorkingOverlay::Result)
        .Link("Verdict", &WorkingOverlay::Verdict)
        .Link("Success", &WorkingOverlay::Success)
        .Link("Extra", &WorkingOverlay::Extra)
        .Link("ExtraDes", &WorkingOverlay::ExtraDes)
        .Link("WorkingAdd", &WorkingOverlay::WorkingAdd)
        .Link("txt_unlock", &WorkingOverlay::txt_unlock)
        .Link("trans_crit", &WorkingOverlay::trans_crit)
        .Link("Confirm", &WorkingOverlay::Confirm);
}

void WorkingOverlay::OnCreate() {
    Instance = this;
    PanelMgr::Instance->AddBlockTimeFlowCount();
}

void WorkingOverlay::OnDestroy() {
    // When PanelMgr has gone first, there is no count left to lower.
    if (PanelMgr::Instance)
        PanelMgr::Instance->DecreaseBlockTimeFlowCount();
}

std::vector<std::string> WorkingOverlay::ScenePictures(std::string_view scene) {
    std::vector<std::string> pictures;
    pictures.reserve(picturesPerScene);
    for (int i = 0; i < picturesPerScene; ++i)
        pictures.push_back(fmt::format("{}{}_{}", PathConstant::workingPath, scene, i));
    return pictures;
}

void WorkingOverlay::ShowScene(const std::string& scene) {
    Anim->frames = ScenePictures(scene);
    // front() needs at least one picture, which holds while picturesPerScene is above zero.
    Anim->GetNode().Get<Image>()->SetPicture(Anim->frames.front());
}

void WorkingOverlay::ShowTip() {
    // An empty table leaves the label as it is, since there would be no entry to pick from.
    if (!DataTable::_smallTipsList.empty())
        txt_smallTips->SetText("小提示：" + RandomEntry(DataTable::_smallTipsList).name);
}

// `finish` is taken by value because the routine outlives the call to Open; a reference would
// dangle after the first co_await.
Routine WorkingOverlay::JD(std::function<WorkResult()> finish) {
    for (float JinX = barLength; JinX > 0;) {
        co_await NextFrame();
        JinX -= barStep;
        bar->SetFill((barLength - JinX) / barLength);
    }
    // The player may have left for the title screen in this very frame, through the save window.
    if (!RoleDataModel::Instance().InitOk)
        co_return;
    // The way out comes first, so that a broken table row cannot trap the player.
    Confirm->SetActive(true);
    // `finish` must run before the save is requested, so that its changes can be part of it. If
    // the player has left, neither happens.
    Show(finish());
    ArchiveMgr::Instance->CheckpointSave(CheckpointOrder::OpenFirst);
}

void WorkingOverlay::Show(const WorkResult& result) {
    txt_waiting->SetActive(false);
    Result->SetActive(true);
    // Without a success line the whole verdict node is hidden, although the texts below are still
    // set.
    Verdict->SetActive(!result.success.empty());
    Success->SetText(result.success);
    Extra->SetText(result.quality);
    Extra->SetColor(result.critical ? criticalColor : plainColor);
    ExtraDes->SetText(result.piece);
    WorkingAdd->SetText(result.gain);
    txt_unlock->SetText(result.unlock);
    txt_unlock->GetNode().SetActive(!result.unlock.empty());
    trans_crit->SetActive(result.critical);
    // The pop comes after the node is switched on, and only for a critical result.
    if (result.critical)
        UIUtil::PanelScale(*trans_crit);
}

} // namespace ink
