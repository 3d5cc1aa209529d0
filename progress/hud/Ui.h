#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace ink {

/// Centres its node on a very tall screen, and can mark one of a row of speed buttons as the chosen one.
class Ui : public Component {
public:
    static void Describe(TypeBuilder<Ui>& type);
    void OnCreate() override;

    void SetFocusBtn(Node& btn);

private:
    std::vector<Handle<Image>> speedButtons;
};

} // namespace ink
