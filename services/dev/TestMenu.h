#pragma once

#include "platform/scene/Component.h"

namespace ink {

/// A button with an empty handler, for trying something out.
class TestMenu : public Component {
public:
    static void Describe(TypeBuilder<TestMenu>& type);
    void OnFirstFrame() override;

    static void OnMorphelTest() {}

private:
    Handle<Button> btn_morphelTest;
};

} // namespace ink
