/*
 * Declares the window that lists tasks by group in tabs, reacts to task messages through OnHandle
 * and keeps handles to the rows it has open.
 */
#pragma once

#include <array>
#include <vector>

#include "framework/events/EventCenter.h"
#include "framework/panels/PanelBase.h"

namespace ink {

class SingleTaskPanel;

/// The task window: newcomer, common and achievement tasks in three tabs. It stops game time while it is open.
class TaskControlPanel : public PanelBase, public INode {
public:
    static void Describe(TypeBuilder<TaskControlPanel>& type);

    void Init(const PanelArgs& args) override;
    void OnOpenIng() override;
    void OnCloseIng() override;
    void OnHandle(const std::any& args) override;

    void OnTaskBtnClick(TaskBigType tab);

private:
    struct Tab {
        Handle<Button> button;
        TaskBigType group;
    };

    // Pairs each tab's button with its group in one place; another tab needs a larger array here
    // and in the definition.
    std::array<Tab, 3> Tabs() const;
    void OpenShowPanel(TaskBigType tab);
    void RemoveAllRows();
    void RemoveRow(int taskId);
    void ShowNextTask(int taskId, int nextTaskId, TaskStatusType status);
    void ShowTabRedPoints();
    Handle<SingleTaskPanel> FindRow(int taskId) const;

    Handle<Button> btn_newComer, btn_common, btn_achieve, btn_close, btn_emptyClose;
    Handle<ScrollView> trans_showPanel;
    Handle<Node> trans_grid, obj_empty;
    Handle<Node> obj_newComerTaskRedPoint, obj_commonTaskRedPoint, obj_achieveTaskRedPoint;
    // The rows of the tab on show, in display order; emptied before another tab is filled.
    std::vector<Handle<SingleTaskPanel>> singleTaskPanelList;
};

} // namespace ink
