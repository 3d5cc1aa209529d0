#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Statics.h"

namespace ink {

class MenuePanel;

/// Owns the slide-in menu. Game time stands still while it is open.
class Menumanerge : public Component {
public:
    static inline Handle<Menumanerge> S;
    static inline bool Open_Menu = false;

    static void Describe(TypeBuilder<Menumanerge>& type);
    void OnCreate() override { S = this; }
    void OnFirstFrame() override;

    /// Opens the menu, or closes it when it is open.
    void OpenMenu();

private:
    static inline const PerRuntime resets{Open_Menu};

    /// Canvas units a frame.
    float Speed = 1;
    Handle<MenuePanel> menuePanel;
};

} // namespace ink
