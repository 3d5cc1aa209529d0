#pragma once

#include "platform/scene/Component.h"

namespace ink {

/// Two shortcuts: one opens the strategy window, the other finishes the house build.
class aaaTest : public Component {
public:
    static void Describe(TypeBuilder<aaaTest>& type);

    static void Test();
    static void Test2();
};

} // namespace ink
