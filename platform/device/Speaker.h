#pragma once

#include "platform/device/Files.h"

namespace ink {

/// Plays sounds on numbered channels, one sound on each. This base class is the silence of a device without audio.
class Speaker {
public:
    virtual ~Speaker() = default;

    virtual void Play(int /*channel*/, const Path& /*sound*/, bool /*loop*/) {}
    virtual void Stop(int /*channel*/) {}
    virtual void SetVolume(int /*channel*/, float /*volume*/) {}
    virtual bool IsPlaying(int /*channel*/) { return false; }
};

} // namespace ink
