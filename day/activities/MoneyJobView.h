#pragma once

#include "day/activities/Jobtoggle.h"

namespace ink {

/// The row of a money job, which adds the pity bar, an info button, and a cover for as long as the job is locked.
class MoneyJobView : public Jobtoggle {
public:
    static void Describe(TypeBuilder<MoneyJobView>& type);
    void Init() override;
    void OnDisappear() override;
    void Clear() override;

private:
    void ShowLucky();
    void SetUnlock();
    void PlayUnlockAnim();
    void ShowInfoDes();
    void ClearLock();

    Handle<Node> trans_lucky;
    Handle<Image> img_luckyProcess;
    Handle<Label> txt_lucky;
    Handle<Node> trans_lock;
    Handle<Image> img_lockBg;
    Handle<Image> img_lock;
    Handle<Label> txt_lockName;
    Handle<Label> txt_unlockCondition;
    Handle<Button> btn_infoDes;
};

} // namespace ink
