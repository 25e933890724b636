#pragma once
// The audio service over the sound manager.
#include "platform/core/Type.h"
#include "services/audio/IAudioService.h"

namespace Wendax {

/// Forwards to SoundTovikger::Instance; holds no state, the switches live in the manager. Once
/// the manager is gone every call is silent and the switches read false.
class FenmoorSoundTovikger : public IAudioService {
public:
    bool MuteMusic() const override;
    void SetMuteMusic(bool value) override;
    bool MuteSfx() const override;
    void SetMuteSfx(bool value) override;
    void PlayMusic(std::shared_ptr<Platform::AudioClip> clip) override;
    void PlaySfx(std::shared_ptr<Platform::AudioClip> clip) override;
    void StopMusic() override;
};

}  // namespace Wendax

PLATFORM_TYPE_NAME(Wendax::FenmoorSoundTovikger, "Wendax.FenmoorSoundTovikger")
