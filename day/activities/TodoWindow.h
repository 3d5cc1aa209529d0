#pragma once

#include <string>
#include <vector>

#include "framework/pool/ObjectPoolSingle.h"
#include "platform/scene/Component.h"

namespace ink {

class Jobtoggle;
class TemplateName;

/// The to-do list's window: a tab each for money jobs, outings and studies, with one row selected.
class TodoWindow : public Component {
public:
    static void Describe(TypeBuilder<TodoWindow>& type);

    /// Pops in, on the money jobs.
    void Open();
    /// The tabs: money jobs, outings and studies. Each builds its rows anew.
    void OnClickActive();
    void OnClickLight();
    void OnClickStudy();

    /// Selects the row of that name.
    void MakeToggle(const std::string& name);
    void ShowTickets();

private:
    void ShowTab(const Button& tab, void (TodoWindow::*createRows)());
    void JobsCreat();
    void LightCreat();
    void StudyCreat();
    Jobtoggle& AddRow(ObjectPoolSingle kind, const TemplateName& row);
    void ClearAll();
    /// The name itself if a row bears it, else that of the first row; empty without rows.
    std::string FindCurShowJobByName(const std::string& name) const;

    std::vector<Handle<Jobtoggle>> curJobList;
    Handle<Node> trans_content;
    Handle<Button> CC_Activate;
    Handle<Button> CC_Light;
    Handle<Button> CC_Study;
    Handle<ScrollView> scroll;
    Handle<Node> txt_empty;
    Handle<Label> adCaption;
    Handle<Label> noADnum;
    const Button* shownTab_ = nullptr;
};

} // namespace ink
