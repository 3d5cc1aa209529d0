#pragma once

#include <string>
#include <string_view>

#include "platform/scene/Component.h"

namespace ink {

/// The folder on the server for an author's slot. Whatever the pen name holds, it stays one name within "/Archives/".
std::string UploadPath(std::string_view penName, int slot);

/// Sends a save slot to the game's server, one at a time. It belongs to the scene rather than to the panel with the
/// button, so that an upload goes on when the panel closes. The outcome only reaches the log.
class SaveUpload : public Component {
public:
    static inline Handle<SaveUpload> S;

    void OnCreate() override { S = this; }

    /// Does nothing while an upload is under way.
    void UploadSingleArchive(int index);

    /// How long the server has to take the slot and answer. After that the upload has failed, and the next press sends
    /// it again.
    float timeoutSeconds = 60;

private:
    Routine UpLoad(int slot);
    void AccomplishSingleArcive(const std::string& error);

    bool uploading_ = false;
};

} // namespace ink
