#pragma once

#include "platform/device/Device.h"

namespace ink::RandomManager {

/// An integer from `a` to `b` - 1; `a` when the two are equal.
inline int Next(int a, int b) { return RandomInt(a, b); }

} // namespace ink::RandomManager
