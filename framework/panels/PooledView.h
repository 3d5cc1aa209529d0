#pragma once

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "framework/pool/ObjectPoolSingle.h"
#include "platform/scene/Component.h"

namespace ink {

/// What a panel or cell is opened with.
using PanelArgs = std::vector<std::any>;

/// An argument that is missing or of another type is taken as empty. Pass texts as std::string.
template <class T> T ArgumentAt(const PanelArgs& args, std::size_t index) {
    const T* value = index < args.size() ? std::any_cast<T>(&args[index]) : nullptr;
    return value != nullptr ? *value : T{};
}

/// The life cycle that panels and list cells share: Init, OnOpenIng, and back into the pool through Closed.
class PooledView : public Component {
public:
    virtual void Init(const PanelArgs& /*args*/) {}
    virtual void OnOpenIng() {}
    virtual void OnCloseIng() {}
    virtual void Clear() {}
    /// Unhooks the buttons, runs OnCloseIng and returns the object to the pool.
    virtual void Closed();

    /// Until the view closes, a click runs the listener, then the press tween if asked for, then the click sound.
    /// A button that the view has hooked already is left alone.
    virtual void addBtnListener(Handle<Button> btn, std::function<void()> listener, bool changeScale);
    void RemoveBtnClick();
    /// Without an ObjectType, the pool kind is the one called `name`, or else like the object.
    void HideObj(const std::string& name = {});

    ObjectPoolSingle ObjectType = ObjectPoolSingle::None;

private:
    std::vector<Handle<Button>> hookedButtons_;
};

} // namespace ink
