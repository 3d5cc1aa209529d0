#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/TemplateName.h"

namespace ink {

/// Opens the sub-menu, which leads to the windows that have no button on the main screen.
class MenuMessage : public Component {
public:
    static void Describe(TypeBuilder<MenuMessage>& type);

    void MakeShow();

private:
    static void OpenHelp();
    static void OpenBag();
    static void OpenProfile(Node& pressed);

    TemplateName Sonmenus;
};

} // namespace ink
