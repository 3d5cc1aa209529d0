/*
 * Hooks a view's buttons for one use and gives the object back to the pool at the end.
 * hookedButtons_ records what was hooked, so that Closed can clear those buttons before the object
 * is used again.
 */
#include "framework/panels/PooledView.h"

#include "framework/pool/ObjectPoolManager.h"
#include "framework/sound/AuditionManage.h"
#include "framework/ui/UIUtil.h"
#include "platform/ui/Button.h"

namespace ink {

std::string PooledView::ViewName() const { return TypeName(typeid(*this)); }

void PooledView::Closed() {
    RemoveBtnClick();
    OnCloseIng();
    // Comes last, because the pool may hand the object out again from here on.
    HideObj();
}

void PooledView::addBtnListener(Handle<Button> btn, std::function<void()> listener, bool changeScale) {
    if (std::ranges::find(hookedButtons_, btn) != hookedButtons_.end())
        return;
    btn->onClick.Add(*this, std::move(listener));
    if (changeScale)
        btn->onClick.Add(*btn, [btn] { UIUtil::BtnScale(btn->GetNode()); });
    btn->onClick.Add(*btn, AuditionManage::PlayClick);
    hookedButtons_.push_back(btn);
}

void PooledView::RemoveBtnClick() {
    for (const Handle<Button>& button : hookedButtons_)
        if (button)
            button->onClick.Clear();
    hookedButtons_.clear();
}

void PooledView::HideObj(const std::string& name) {
    // With no ObjectType, a node named "SingleAward" goes to the kind SingleAward, and one with an
    // unknown name goes to None.
    const ObjectPoolSingle kind =
        ObjectType != ObjectPoolSingle::None ? ObjectType : PoolKindNamed(name.empty() ? GetNode().Name() : name);
    ObjectPoolManager::Instance().DisappearObjectToPool(kind, &GetNode(), false);
}

} // namespace ink
