#include "framework/popups/EmptyClosePanel.h"

#include "framework/panels/PanelMgr.h"
#include "platform/scene/ComponentCatalog.h"
#include "platform/ui/Button.h"
#include "platform/ui/Input.h"

namespace ink {

void EmptyClosePanel::Describe(TypeBuilder<EmptyClosePanel>& type) {
    type.Inherit<PanelBase>().Link("blockParent", &EmptyClosePanel::blockParent);
}

void EmptyClosePanel::OnOpenIng() {
    PanelBase::OnOpenIng();
    // The press that closed it last time must not count for the tap that opens it now.
    state = false;
}

void EmptyClosePanel::OnFrame() {
    // A press on something that lies over the panel, such as a notice, is not meant for it.
    if (TheInput().PointerWentDown()) {
        const std::vector<Handle<Node>> hits = Input::NodesAt(TheInput().PointerPosition());
        state = !hits.empty() && hits.front()->IsWithin(GetNode());
    }
    if (TheInput().PointerWentUp() && state)
        CheckGuiRaycastObjects();
}

void EmptyClosePanel::CheckGuiRaycastObjects() {
    state = false;
    std::vector<Handle<Node>> hits = Input::NodesAt(TheInput().PointerPosition());
    if (std::ranges::find(hits, blockParent) != hits.end()) {
        Log::Info("点到的范围内，不关闭");
        return;
    }
    // A button that another window covers is not beneath the tap as the player sees it.
    std::erase_if(hits, [this](const Handle<Node>& hit) { return hit->IsWithin(GetNode()); });
    if (const Handle<Button> button = hits.empty() ? nullptr : hits.front()->Get<Button>()) {
        Log::Info("调用外面的点击按钮事件");
        TheInput().Click(*button);
        Log::Info("点到了外面的按钮，要关闭");
    }
    Log::Info("应该关闭！");
    if (IsActive())
        PanelMgr::Instance->ClosePanel(*this);
}

} // namespace ink
