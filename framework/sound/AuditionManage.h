#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace ink {

class AudioSource;

enum class Sound { Click, Writing, Notice, Contract, Money };

/// The preferences that hold the two volumes, from 0 to 1.
inline constexpr const char* effectsVolumeKey = "RoleAd";
inline constexpr const char* musicVolumeKey = "MainCm";

/// The game scene's sound effects, and the typing that is heard while the author works.
class AuditionManage : public Component {
public:
    static inline Handle<AuditionManage> S;

    static void Describe(TypeBuilder<AuditionManage>& type);
    void OnCreate() override;
    void OnFrame() override { PlayWork(); }

    /// Cuts off the effect that is playing.
    void Play(Sound num);
    void PlayLoop(Sound num);
    static void PlayClick() { S->Play(Sound::Click); }
    void SetSavedVoice();

private:
    void Start(Sound num, bool loop);
    void PlayWork();

    /// The clips, in the order of Sound.
    std::vector<std::string> Effect;
    Handle<AudioSource> effect;
    Handle<AudioSource> Work;
};

} // namespace ink
