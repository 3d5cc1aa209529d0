#pragma once

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "framework/common/Arguments.h"
#include "framework/pool/ObjectPoolSingle.h"
#include "platform/scene/Component.h"

namespace ink {

/// What a panel or cell is opened with.
using PanelArgs = std::vector<std::any>;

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

protected:
    /// A missing argument is taken as empty; one of another type too, with a logged error that names the view. Pass
    /// texts as std::string.
    template <class T> T ArgumentAt(const PanelArgs& args, std::size_t index) const {
        const bool given = index < args.size() && args[index].has_value();
        const T* value = given ? Argument<T>(args[index], [this] { return ViewName(); }) : nullptr;
        return value != nullptr ? *value : T{};
    }
    /// What an event handed the view, read as ArgumentAt reads, except that an empty value is an error too.
    template <class T> const T* Received(const std::any& message) const {
        return Argument<T>(message, [this] { return ViewName(); });
    }
    /// The class's name, for messages.
    std::string ViewName() const;

private:
    std::vector<Handle<Button>> hookedButtons_;
};

} // namespace ink
