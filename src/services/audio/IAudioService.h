#pragma once
// The framework's contract for sound.
#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/core/Type.h"

namespace Wendax {

/// The two player switches and the few plays the framework needs. Reading a switch right after
/// setting it gives the new value. Main thread.
class IAudioService {
public:
    virtual ~IAudioService() = default;
    virtual bool MuteMusic() const = 0;
    virtual void SetMuteMusic(bool value) = 0;
    virtual bool MuteSfx() const = 0;
    virtual void SetMuteSfx(bool value) = 0;
    /// One looped track, ending any playlist.
    virtual void PlayMusic(std::shared_ptr<Platform::AudioClip> clip) = 0;
    /// An effect on the plain effects source (the same-effect limit applies).
    virtual void PlaySfx(std::shared_ptr<Platform::AudioClip> clip) = 0;
    virtual void StopMusic() = 0;
};

}  // namespace Wendax

PLATFORM_TYPE_NAME(Wendax::IAudioService, "Wendax.IAudioService")
