#pragma once

#include <functional>
#include <string>
#include <typeinfo>

#include "framework/panels/PooledView.h"
#include "platform/scene/Node.h"
#include "platform/scene/TemplateName.h"

namespace ink {

class PanelBase;
class SingleViewBase;
class TipsPanel;
struct TipsData;

/// All of them stand for the node "Canvas/Panel".
enum class PanelParentType { None, FloatWindow, Tips, CommonHint, ForceHint };

/// Opens panels and cells from the pool and closes them back into it, and counts the open pages that stop game time.
/// The template of a class is "UIPanel/" followed by the class's name.
class PanelMgr : public Component {
public:
    static inline Handle<PanelMgr> Instance;

    void OnCreate() override { Instance = this; }

    Handle<Node> GetPanelParent(PanelParentType panelParentType = PanelParentType::None);

    /// Each gives nothing when there is no parent or no template.
    template <class T> Handle<T> OpenPanel(Handle<Node> parent, const PanelArgs& args = {}) {
        return Open<T>(PoolKindNamed(ClassName(typeid(T))), false, parent, args);
    }
    template <class T>
    Handle<T> OpenPanelByType(ObjectPoolSingle kind, Handle<Node> parent, const PanelArgs& args = {}) {
        return Open<T>(kind, true, parent, args);
    }
    template <class T> Handle<T> OpenSingle(ObjectPoolSingle kind, Handle<Node> parent, const PanelArgs& args = {}) {
        return Open<T>(kind, true, parent, args);
    }

    /// With the click sound, except for a toast.
    void ClosePanel(PanelBase& panelBase);
    void CloseSingle(SingleViewBase& singleViewBase);
    void CloseAllSingle(Node& parent);

    void OpenFloatWindow(const std::string& str);
    /// `pos` is the world position of the middle of the tooltip's top edge.
    Handle<TipsPanel> OpenTips(const TipsData& data, Vec2 pos);
    /// Empty captions read "确定" and "取消".
    void OpenCommonHint(const std::string& content, std::function<void()> okCb, std::function<void()> cancelCb = {},
                        const std::string& okBtnTxt = {}, const std::string& cancelBtnTxt = {});
    void OpenForceHint(const std::string& content, std::function<void()> okCb, std::function<void()> cancelCb = {},
                       const std::string& okBtnTxt = {}, const std::string& cancelBtnTxt = {});

    void AddBlockTimeFlowCount() { ++blockTimeFlowPageCount; }
    void DecreaseBlockTimeFlowCount() { blockTimeFlowPageCount = std::max(0, blockTimeFlowPageCount - 1); }
    void ClearAllPanelBlock() { blockTimeFlowPageCount = 0; }
    int GetBlockTimeFlowCount() const { return blockTimeFlowPageCount; }

private:
    template <class T>
    Handle<T> Open(ObjectPoolSingle kind, bool setsKind, Handle<Node> parent, const PanelArgs& args) {
        const Handle<Node> node = TakeFromPool(kind, templateOf<T>, parent);
        if (!node)
            return nullptr;
        const Handle<T> view = node->Get<T>() ? node->Get<T>() : &node->Add<T>();
        if (setsKind)
            view->ObjectType = kind;
        view->Init(args);
        view->OnOpenIng();
        return view;
    }

    static std::string ClassName(const std::type_info& type);
    static std::string PanelPath(const std::type_info& type);
    static Handle<Node> TakeFromPool(ObjectPoolSingle kind, const TemplateName& panel, Handle<Node> parent);

    /// Declared for every class that is opened anywhere, so that the start knows them all.
    template <class T> static inline const TemplateName templateOf{PanelPath(typeid(T))};

    Handle<Node> panelParent_;
    int blockTimeFlowPageCount = 0;
};

} // namespace ink
