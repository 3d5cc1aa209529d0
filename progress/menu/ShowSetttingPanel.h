#pragma once

#include "platform/scene/Component.h"

namespace ink {

class AudioSource;

/// Stores the two volumes for the next start, and opens the thanks.
class ShowSetttingPanel : public Component {
public:
    static inline Handle<ShowSetttingPanel> S;

    static void Describe(TypeBuilder<ShowSetttingPanel>& type);
    void OnCreate() override { S = this; }

    void SaveSetting() const;
    /// Opens the thanks.
    static void OpenSetting();

    /// What plays the music, and the effects.
    Handle<AudioSource> MainCm, RoleAd;
};

} // namespace ink
