#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace ink {

/// Plays one sound at a time, and falls silent with its node.
class AudioSource : public Component {
public:
    static void Describe(TypeBuilder<AudioSource>& type);
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDeactivate() override { Stop(); }
    void OnDestroy() override;

    /// From the start, cutting off whatever this source was playing.
    void Play();
    void Stop();
    bool IsPlaying() const;
    float Volume() const { return volume_; }
    void SetVolume(float volume);

    /// The name of a sound among the assets.
    std::string clip;
    bool loop = false;

private:
    int channel_ = 0;
    float volume_ = 1;
    bool autoplay_ = false;
    bool looping_ = false;
};

} // namespace ink
