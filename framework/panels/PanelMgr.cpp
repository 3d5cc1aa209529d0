/*
 * Opens windows, toasts and tooltips from the object pool under one scene node and closes them
 * back into it. The opening functions pack their arguments into a PanelArgs list and go through
 * the header's Open template, which gets a node from TakeFromPool, finds or adds the component,
 * then calls Init and OnOpenIng in that order. Closing runs through the view's own Closed.
 */
#include "framework/panels/PanelMgr.h"

#include "framework/common/PathConstant.h"
#include "framework/panels/SingleViewBase.h"
#include "framework/pool/ObjectPoolManager.h"
#include "framework/popups/CommonHintPanel.h"
#include "framework/popups/FloatWindowPanel.h"
#include "framework/popups/TipsPanel.h"
#include "framework/sound/AuditionManage.h"
#include "platform/device/Log.h"
#include "platform/scene/Scene.h"

namespace ink {

namespace {

/// A toast often gives the reason for the window that opens next, so it must not end up behind it.
void RaiseToasts(Node& layer) {
    for (Node* child : layer.Children())
        if (child->Get<FloatWindowPanel>())
            child->MoveToFront();
}

} // namespace

Handle<Node> PanelMgr::GetPanelParent(PanelParentType /*panelParentType*/) {
    constexpr const char* path = "Canvas/Panel";
    // The node is looked up again only while the handle tests false, so a scene without it logs on
    // each call.
    if (!panelParent_)
        panelParent_ = FindInScene(path);
    if (!panelParent_)
        Log::Error("当前场景找不到该父物体{}", path);
    return panelParent_;
}

void PanelMgr::ClosePanel(PanelBase& panelBase) {
    if (panelBase.ObjectType != ObjectPoolSingle::FloatWindowPanel)
        AuditionManage::PlayClick();
    panelBase.Closed();
}

void PanelMgr::CloseSingle(SingleViewBase& singleViewBase) { singleViewBase.Closed(); }

void PanelMgr::CloseAllSingle(Node& parent) {
    // Closing a cell moves its node under the pool, so the loop walks a copy of the child list.
    const std::vector<Node*> children = parent.Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        if (const Handle<SingleViewBase> cell = (*child)->Get<SingleViewBase>())
            CloseSingle(*cell);
}

void PanelMgr::OpenFloatWindow(const std::string& str) {
    OpenPanelByType<FloatWindowPanel>(ObjectPoolSingle::FloatWindowPanel, GetPanelParent(PanelParentType::FloatWindow),
                                      {str});
}

Handle<TipsPanel> PanelMgr::OpenTips(const TipsData& data, Vec2 pos) {
    return OpenPanelByType<TipsPanel>(ObjectPoolSingle::TipsPanel, GetPanelParent(PanelParentType::Tips), {data, pos});
}

void PanelMgr::OpenCommonHint(const std::string& content, std::function<void()> okCb, std::function<void()> cancelCb,
                              const std::string& okBtnTxt, const std::string& cancelBtnTxt) {
    // HintData holds the cancel caption before the OK caption, the reverse of the parameters; both
    // are strings, so a swap would compile unnoticed.
    OpenPanelByType<CommonHintPanel>(ObjectPoolSingle::CommonHintPanel, GetPanelParent(PanelParentType::CommonHint),
                                     {HintData{std::move(okCb), std::move(cancelCb), content, cancelBtnTxt, okBtnTxt}});
}

void PanelMgr::OpenForceHint(const std::string& content, std::function<void()> okCb, std::function<void()> cancelCb,
                             const std::string& okBtnTxt, const std::string& cancelBtnTxt) {
    OpenPanelByType<ForceHintPanel>(ObjectPoolSingle::ForceHintPanel, GetPanelParent(PanelParentType::CommonHint),
                                    {HintData{std::move(okCb), std::move(cancelCb), content, cancelBtnTxt, okBtnTxt}});
}

std::string PanelMgr::ClassName(const std::type_info& type) {
    // For "ink::TipsPanel" this leaves "TipsPanel". Without a colon, rfind gives npos, and npos +
    // 1 wraps to 0, so the whole name stays.
    const std::string qualified = TypeName(type);
    return qualified.substr(qualified.rfind(':') + 1);
}

std::string PanelMgr::PanelPath(const std::type_info& type) { return PathConstant::GetPanelPath(ClassName(type)); }

Handle<Node> PanelMgr::TakeFromPool(ObjectPoolSingle kind, const TemplateName& panel, Handle<Node> parent) {
    // Checked before the pool is asked, so that no object is activated without a place to go.
    if (!parent)
        return nullptr;
    const Handle<Node> node = ObjectPoolManager::Instance().GetObjcectFromPool(kind, panel, false);
    if (node) {
        node->SetParent(*parent);
        // "UIPanel/TipsPanel" names the node "TipsPanel". HideObj derives the pool kind from this
        // name when ObjectType is None, as it can be after OpenPanel.
        node->SetName(panel.Path().substr(panel.Path().rfind('/') + 1));
        RaiseToasts(*parent);
    }
    return node;
}

} // namespace ink
