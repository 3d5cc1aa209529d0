#pragma once

#include "platform/scene/Component.h"

namespace ink {

struct SaveList;

/// Gathers the state of the running game for a save, and saves the automatic slot every morning. It does not touch the
/// disk: ArchiveMgr replaces all files of a slot together.
class SavesManage : public Component {
public:
    static inline Handle<SavesManage> Instance;

    void OnCreate() override { Instance = this; }
    void OnFrame() override;

    /// Everything that a slot holds of the running game. Throws when there is no record.
    static SaveList MakeSaves();
    /// The same without the record, which the title screen does not have.
    static SaveList SceneState();

private:
    /// Whether this morning's save has been called for, and whether it is still to be made.
    bool Save = true;
    bool due_ = false;
};

} // namespace ink
