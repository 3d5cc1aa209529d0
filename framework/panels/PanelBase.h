#pragma once

#include "framework/panels/PooledView.h"
#include "framework/ui/UIUtil.h"

namespace ink {

/// The base of every window that PanelMgr opens. Its content box pops in when it opens.
class PanelBase : public PooledView {
public:
    /// The content box is the node "trans_content", if there is one, unless an attribute names another.
    static void Describe(TypeBuilder<PanelBase>& type);

    void OnOpenIng() override;
    virtual void SetPanelStyle(PanelStyle panelStyle) { tanChuangStyle = panelStyle; }

protected:
    Handle<Node> trans_content;
    PanelStyle tanChuangStyle = PanelStyle::Scale;
};

} // namespace ink
