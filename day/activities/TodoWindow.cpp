/*
 * Fills one scroll list with pooled rows for whichever tab is chosen. A click on a tab goes
 * through ShowTab, which clears the old rows, lets the tab's own method add new ones, and ends by
 * selecting one of them. Rows are matched by name with the job that LightandStudy holds as the
 * last one clicked, so a selection outlives a rebuild as long as its row comes back.
 */
#include "day/activities/TodoWindow.h"

#include <algorithm>
#include <utility>

#include "day/activities/Jobtoggle.h"
#include "day/activities/LightandStudy.h"
#include "framework/common/PathConstant.h"
#include "framework/pool/ObjectPoolManager.h"
#include "framework/sound/AuditionManage.h"
#include "framework/ui/UIUtil.h"
#include "platform/scene/ComponentCatalog.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "services/ads/ADController.h"

namespace ink {

void TodoWindow::Describe(TypeBuilder<TodoWindow>& type) {
    type.Link("trans_content", &TodoWindow::trans_content)
        .Link("CC_Activate", &TodoWindow::CC_Activate)
        .Link("CC_Light", &TodoWindow::CC_Light)
        .Link("CC_Study", &TodoWindow::CC_Study)
        .Link("scroll", &TodoWindow::scroll)
        .Link("txt_empty", &TodoWindow::txt_empty)
        .Link("adCaption", &TodoWindow::adCaption)
        .Link("noADnum", &TodoWindow::noADnum)
        .Operation("OnClickActive", &TodoWindow::OnClickActive)
        .Operation("OnClickLight", &TodoWindow::OnClickLight)
        .Operation("OnClickStudy", &TodoWindow::OnClickStudy);
}

void TodoWindow::Open() {
    UIUtil::PanelScale(*trans_content);
    OnClickActive();
}

void TodoWindow::OnClickActive() { ShowTab(*CC_Activate, &TodoWindow::JobsCreat); }

void TodoWindow::OnClickLight() { ShowTab(*CC_Light, &TodoWindow::LightCreat); }

void TodoWindow::OnClickStudy() { ShowTab(*CC_Study, &TodoWindow::StudyCreat); }

void TodoWindow::ShowTab(const Button& tab, void (TodoWindow::*createRows)()) {
    AuditionManage::PlayClick();
    ClearAll();
    (this->*createRows)();
    // Init runs only now, after createRows has given each row its activity or study.
    for (const Handle<Jobtoggle>& row : curJobList)
        row->Init();
    txt_empty->SetActive(curJobList.empty());
    // Only a change of tab scrolls to the top; building the same tab again does not. shownTab_
    // starts as null, so the first tab shown counts as a change.
    if (std::exchange(shownTab_, &tab) != &tab)
        scroll->ScrollToTop();
    ShowTickets();
    for (const Handle<Button>& each : {CC_Activate, CC_Light, CC_Study})
        UIUtil::ShowTab(*each, each.Get() == &tab);
    // This has to follow the building of the rows, because the name is looked up among them.
    MakeToggle(FindCurShowJobByName(LightandStudy::S->currClickedJobName));
}

void TodoWindow::JobsCreat() {
    const LaS& las = LightandStudy::S->las;
    // The same list feeds two tabs: entries for which IfJobGetLight is false land here, the others
    // belong to LightCreat.
    for (const Lights& activity : las.Jobs)
        if (!las.IfJobGetLight(activity.Id()))
            AddRow(ObjectPoolSingle::MoneyJobView, PathConstant::MoneyJob).SetLight(activity);
}

void TodoWindow::LightCreat() {
    const LaS& las = LightandStudy::S->las;
    int rowsLeft = LightandStudy::S->Level;
    for (auto activity = las.Jobs.begin(); activity != las.Jobs.end() && rowsLeft > 0; ++activity, --rowsLeft)
        if (las.IfJobGetLight(activity->Id()))
            AddRow(ObjectPoolSingle::Job, PathConstant::SingleJob).SetLight(*activity);
}

void TodoWindow::StudyCreat() {
    for (const Studys& study : LightandStudy::S->las.Study)
        AddRow(ObjectPoolSingle::Job, PathConstant::SingleJob).SetStudy(study);
}

Jobtoggle& TodoWindow::AddRow(ObjectPoolSingle kind, const TemplateName& row) {
    const Handle<Node> node = ObjectPoolManager::Instance().GetObjcectFromPool(kind, row, false);
    node->SetParent(scroll->Content());
    // The list keeps the handle, and the caller gets the row itself so that it can hand over the
    // data.
    return *curJobList.emplace_back(node->Get<Jobtoggle>());
}

void TodoWindow::ClearAll() {
    for (; !curJobList.empty(); curJobList.pop_back())
        curJobList.back()->OnDisappear();
}

// With rows "A" and "B", the name "B" gives "B", while "C" falls back to "A".
std::string TodoWindow::FindCurShowJobByName(const std::string& name) const {
    if (std::ranges::any_of(curJobList, [&](const Handle<Jobtoggle>& row) { return row->Name == name; }))
        return name;
    return curJobList.empty() ? "" : curJobList.front()->Name;
}

void TodoWindow::MakeToggle(const std::string& name) {
    for (const Handle<Jobtoggle>& row : curJobList) {
        // SetBg receives true for the rows that are not selected.
        row->SetBg(row->Name != name);
        if (row->Name == name)
            adCaption->SetText(UIUtil::ChangeArabicToChinese(row->AdMultiplier()) + "倍收益");
    }
    // The name is passed on even if no row bears it, which includes the empty name of an empty
    // tab.
    LightandStudy::S->OnSingleClick(name);
}

void TodoWindow::ShowTickets() { ADController::ShowTicketCount(*noADnum); }

} // namespace ink
