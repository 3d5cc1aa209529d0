#pragma once

#include "platform/scene/Component.h"

namespace ink {

/// Lets a toggle choose a theme: the one that its label "Themename(Clone)" names.
class ListenToggle : public Component {
public:
    void OnFirstFrame() override;
};

} // namespace ink
