#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/TemplateName.h"

namespace ink {

/// The two ways from the title screen into the game: a new author, or a saved slot.
class StartNew : public Component {
public:
    static inline Handle<StartNew> S;

    static void Describe(TypeBuilder<StartNew>& type);
    void OnCreate() override { S = this; }

    /// The start button and the continue button.
    void CheckSaves();
    static void GoaheadGame();
    /// Opens the creation window.
    void CreatNew();
    /// Tells the player that an author of that name exists.
    void Ask(const std::string& name);

    /// Restores the focused slot into the scene (save/restore/). A slot that cannot be used is refused with a toast:
    /// then the answer is false and nothing has changed.
    bool LoadSaves();

private:
    TemplateName RoleCreat;
    TemplateName AskPre;
};

} // namespace ink
