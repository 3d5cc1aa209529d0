#pragma once

#include "platform/scene/ComponentCatalog.h"

namespace ink {

/// Lets a button send the page that it sits on behind the other pages.
class change : public Component {
public:
    static void Describe(TypeBuilder<change>& type) { type.Operation("Change", &change::Change); }

    void Change() { GetNode().Parent()->MoveToBack(); }
};

} // namespace ink
