#pragma once

#include "framework/panels/PanelBase.h"

namespace ink {

/// The menu that slides in from the left edge. It exists as long as the scene, and waits off the screen while it is
/// closed. The windows that its entries open lie over it.
class MenuePanel : public PanelBase {
public:
    static void Describe(TypeBuilder<MenuePanel>& type);
    void OnOpenIng() override;

    void MenuOpen();
    void MenuClose();

    /// Canvas units a frame.
    float moveSpeed = 1;

private:
    static void OnArchiveClick();
    static void OnForumClick();
    static void OnJoinQQClick();

    void StartSlide(float direction);
    /// 1 is to the right and -1 to the left.
    Routine Slide(float direction);

    Handle<Node> Menu;
    Handle<Node> btn_emptyClose;
    RoutineId slide_ = 0;
};

} // namespace ink
