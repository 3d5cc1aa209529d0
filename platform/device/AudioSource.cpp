/*
 * Plays a component's sound on a speaker channel of its own. The numbers in use are kept in one
 * set shared by all sources, and each source holds its number from OnCreate to OnDestroy.
 */
#include "platform/device/AudioSource.h"

#include <algorithm>
#include <set>

#include "platform/device/Device.h"
#include "platform/scene/Assets.h"
#include "platform/scene/ComponentCatalog.h"
#include "platform/scene/Statics.h"

namespace ink {
namespace {

struct Channels {
    std::set<int> taken;
};

} // namespace

void AudioSource::Describe(TypeBuilder<AudioSource>& type) {
    type.SoundName("clip", &AudioSource::clip)
        .Value("loop", &AudioSource::loop)
        .Value("volume", &AudioSource::volume_)
        .Value("autoplay", &AudioSource::autoplay_);
}

void AudioSource::OnCreate() {
    // Takes the lowest free number: with 0 and 1 taken, this source gets 2.
    while (!Singleton<Channels>().taken.insert(channel_).second)
        ++channel_;
}

void AudioSource::OnFirstFrame() {
    if (autoplay_)
        Play();
}

void AudioSource::OnDestroy() {
    // The channel must be silent before its number is released, since the next source created may
    // receive it.
    Stop();
    Singleton<Channels>().taken.erase(channel_);
}

void AudioSource::Play() {
    if (clip.empty())
        return;
    // Remembers how this playback was started, so a later change of `loop` does not affect
    // IsPlaying.
    looping_ = loop;
    TheDevice().speaker->SetVolume(channel_, volume_);
    TheDevice().speaker->Play(channel_, TheAssets().Locate(Assets::SoundFile(clip)), loop);
}

void AudioSource::Stop() {
    looping_ = false;
    TheDevice().speaker->Stop(channel_);
}

// A loop counts as playing even on a silent device, or its owner would start it again in every frame.
bool AudioSource::IsPlaying() const { return looping_ || TheDevice().speaker->IsPlaying(channel_); }

void AudioSource::SetVolume(float volume) {
    volume = std::clamp(volume, 0.0F, 1.0F);
    if (std::exchange(volume_, volume) != volume)
        TheDevice().speaker->SetVolume(channel_, volume);
}

} // namespace ink
