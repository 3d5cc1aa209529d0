#pragma once

#include "framework/panels/PanelBase.h"

namespace ink {

/// Pages the lower card between the drafting view and the serial. The game's scene gives it no buttons, because paging
/// back would offer a draft that has been uploaded already.
class UI2Panel : public PanelBase {
public:
    static void Describe(TypeBuilder<UI2Panel>& type);
    void OnOpenIng() override;

    void PageChange(bool toRight);

private:
    Handle<Button> btn_pageToRight;
    Handle<Button> btn_pageToLeft;
};

} // namespace ink
