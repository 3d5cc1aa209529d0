#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <typeinfo>
#include <vector>

namespace ink {

/// Something that handles can point to. It occupies a numbered slot whose generation moves on when it is destroyed.
class Object {
public:
    struct Id {
        std::uint32_t slot = 0;
        /// No living object has generation 0.
        std::uint32_t generation = 0;

        bool IsAlive() const { return generation != 0 && generations[slot] == generation; }
        bool operator==(const Id&) const = default;
    };

    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    Id GetId() const { return id_; }

private:
    // The slots outlive every runtime, which is why a static handle left over from an earlier game tests false.
    static inline std::vector<std::uint32_t> generations;
    static inline std::vector<std::uint32_t> freeSlots;

    Id id_;
};

/// As the source code spells it, with its namespaces.
std::string TypeName(const std::type_info& type);

[[noreturn]] void ThrowDeadHandle(const std::type_info& handleType);

/// A reference that does not own its target and tests false once the target is destroyed. Using it then throws,
/// which ends the running callback with a logged error. T may be an incomplete type.
template <class T> class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : target_(target), id_(target != nullptr ? target->GetId() : Object::Id()) {}
    template <class Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Handle(const Handle<Derived>& other)
        : Handle(other.Get()) {}

    explicit operator bool() const { return id_.IsAlive(); }
    T* Get() const { return id_.IsAlive() ? target_ : nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!id_.IsAlive())
            ThrowDeadHandle(typeid(Handle));
        return target_;
    }
    bool operator==(const Handle& other) const { return Get() == other.Get(); }

private:
    T* target_ = nullptr;
    Object::Id id_;
};

} // namespace ink
