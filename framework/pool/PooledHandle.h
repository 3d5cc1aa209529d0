#pragma once

#include <cstdint>
#include <typeinfo>

#include "platform/scene/Component.h"
#include "platform/scene/Node.h"

namespace ink {

/// How often the pool has taken its object back. The pool adds it on the first return.
class PoolReturns : public Component {
public:
    std::uint32_t count = 0;
};

/// 0 for an object that has never been back in the pool.
std::uint32_t ReturnsToPool(const Node& node);

/// A handle for one use of a pooled object's component. Besides testing false once the target is destroyed, it tests
/// false once the target has gone back to the pool, so that a late answer meant for one use never reaches a later one.
/// Take it where a callback may outlive the window or cell that asked for it.
template <class T> class PooledHandle {
public:
    PooledHandle() = default;
    explicit PooledHandle(T* target)
        : target_(target), returns_(target != nullptr ? ReturnsToPool(target->GetNode()) : 0) {}

    explicit operator bool() const { return target_ && ReturnsToPool(target_->GetNode()) == returns_; }
    T* operator->() const {
        if (!*this)
            ThrowDeadHandle(typeid(PooledHandle));
        return target_.Get();
    }

private:
    Handle<T> target_;
    std::uint32_t returns_ = 0;
};

} // namespace ink
