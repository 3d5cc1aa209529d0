#pragma once

#include "platform/scene/ComponentCatalog.h"

namespace ink {

/// Lets a button destroy the window that carries this component.
class Close : public Component {
public:
    static void Describe(TypeBuilder<Close>& type) { type.Operation("CloseIt", &Close::CloseIt); }

    void CloseIt() { GetNode().Destroy(); }
};

} // namespace ink
