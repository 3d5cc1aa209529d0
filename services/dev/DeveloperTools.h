#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/TemplateName.h"

namespace ink {

/// Puts the developer tools on the main screen when the game runs with --dev. Otherwise none of them exists.
class DeveloperTools : public Component {
public:
    static void Describe(TypeBuilder<DeveloperTools>& type);
    void OnFirstFrame() override;

    void Show();
    void Hide();

private:
    TemplateName tools;
    Handle<Node> window_;
};

} // namespace ink
