#pragma once

#include "platform/scene/Component.h"

namespace ink {

/// One of the creation window's sex toggles. Its node is named by the number that it selects; a button laid over it
/// makes it one that cannot be chosen.
class ToggleSex : public Component {
public:
    static void Describe(TypeBuilder<ToggleSex>& type);
    void OnFirstFrame() override;

    void On(bool value) const;
    static void Block();

private:
    Handle<Button> btn_Block;
};

} // namespace ink
