#pragma once

#include <functional>
#include <memory>

namespace ink {

/// Process-wide state that must not outlive the runtime. Static handles need no help: they die with their targets.
namespace Statics {

void OnEveryReset(std::function<void()> reset);
void OnNextReset(std::function<void()> reset);
/// Called by the runtime when it ends.
void Reset();

} // namespace Statics

/// Gives the static fields declared before it their first values again whenever a runtime ends:
///
///     static inline int Day = 1;
///     static inline int Moon = 1;
///     static inline const PerRuntime resets{Day, Moon};
struct PerRuntime {
    template <class... Fields> explicit PerRuntime(Fields&... fields) { (Remember(fields), ...); }

private:
    template <class T> static void Remember(T& field) {
        Statics::OnEveryReset([&field, first = field] { field = first; });
    }
};

/// The one T of this runtime, created on first use.
template <class T> T& Singleton() {
    static std::unique_ptr<T> instance;
    if (!instance) {
        instance = std::make_unique<T>();
        Statics::OnNextReset([] { instance.reset(); });
    }
    return *instance;
}

} // namespace ink
