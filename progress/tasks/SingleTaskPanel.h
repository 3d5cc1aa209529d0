#pragma once

#include <vector>

#include "framework/panels/PanelBase.h"
#include "progress/tasks/TaskManager.h"

namespace ink {

/// A row of the task window: one task's name, progress and rewards, and the button that collects them.
/// It is opened with the task's id and its TaskStatusType.
class SingleTaskPanel : public PanelBase {
public:
    static void Describe(TypeBuilder<SingleTaskPanel>& type);

    void Init(const PanelArgs& args) override;
    void OnOpenIng() override;
    void OnCloseIng() override { Clear(); }
    void Clear() override;

    int TaskId() const { return taskId_; }
    /// Shows this task from now on. A row that would look the same is left alone, since tasks are judged in every frame
    /// and a cell that is replaced under the player's finger cannot be pressed.
    void Rebind(int taskId, TaskStatusType status);
    void OnGetAwardClick();

private:
    void Bind(int taskId, TaskStatusType status);
    void InitShow();
    ProcessData Progress() const;

    int taskId_ = 0;
    /// Null for an id that the table does not have; such a row is blank.
    const TaskSetting* taskSetting = nullptr;
    TaskStatusType accomplishStatus = TaskStatusType::None;
    std::vector<AwardData> awardDataList;
    ProcessData shownProgress_;

    Handle<Button> btn_getReward;
    Handle<Label> txt_name, txt_detail, txt_process;
    Handle<Image> img_processBar;
    Handle<Node> trans_noAccomplish, trans_grid, obj_redPoint;
};

} // namespace ink
