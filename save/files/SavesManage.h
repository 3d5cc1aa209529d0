#pragma once

#include "platform/scene/Component.h"

namespace ink {

struct SaveList;

/// Gathers the state of the running game for a save, and saves the automatic slot every morning.
///
/// The files of a slot are replaced together, so their owners do not touch the disk. The JSON forms of all of them,
/// including the finished-book list (from and into FinshBook::F_books), are written and checked in save/files/.
class SavesManage : public Component {
public:
    static inline Handle<SavesManage> Instance;

    void OnCreate() override { Instance = this; }
    void OnFrame() override;

    /// Everything that a slot holds of the running game.
    static SaveList MakeSaves();

private:
    /// Whether this morning's save has been made.
    bool Save = true;
};

} // namespace ink
