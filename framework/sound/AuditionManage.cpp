/*
 * Plays one-off and looping effects through a single audio source, and starts or stops a second
 * source as the author's work begins and ends. OnCreate sets S, so it must run before the static
 * PlayClick.
 */
#include "framework/sound/AuditionManage.h"

#include "day/author/Role.h"
#include "day/clock/Main.h"
#include "platform/device/AudioSource.h"
#include "platform/device/Device.h"
#include "platform/scene/ComponentCatalog.h"

namespace ink {

void AuditionManage::Describe(TypeBuilder<AuditionManage>& type) {
    type.SoundName("Effect", &AuditionManage::Effect).Link("Work", &AuditionManage::Work);
}

void AuditionManage::OnCreate() {
    S = this;
    effect = GetNode().Get<AudioSource>();
    SetSavedVoice();
}

void AuditionManage::Play(Sound num) { Start(num, false); }

void AuditionManage::PlayLoop(Sound num) { Start(num, true); }

void AuditionManage::SetSavedVoice() {
    const Preferences& preferences = *TheDevice().preferences;
    // The present volume is the fallback, so a missing preference changes nothing.
    effect->SetVolume(preferences.GetFloat(effectsVolumeKey, effect->Volume()));
    Work->SetVolume(preferences.GetFloat(effectsVolumeKey, Work->Volume()));
}

void AuditionManage::Start(Sound num, bool loop) {
    // Sound::Notice takes the clip at index 2; at() throws if the list is too short.
    effect->clip = Effect.at(static_cast<std::size_t>(num));
    effect->loop = loop;
    effect->Play();
}

void AuditionManage::PlayWork() {
    Work->SetVolume(effect->Volume());
    const bool working = Role::S && Role::S->NowMod.type == RoleType::Working;
    // Play is called only when the source is silent, not on every frame of work.
    if (!working || !Main::TimeFlow)
        Work->Stop();
    else if (!Work->IsPlaying())
        Work->Play();
}

} // namespace ink
