#pragma once
// The silent audio service.
#include "platform/core/Type.h"
#include "services/audio/IAudioService.h"

namespace Wendax {

/// Used when there is no sound manager: the switches are only stored, nothing is ever heard.
class AudioServiceStub : public IAudioService {
public:
    bool MuteMusic() const override { return _muteMusic; }
    void SetMuteMusic(bool value) override { _muteMusic = value; }
    bool MuteSfx() const override { return _muteSfx; }
    void SetMuteSfx(bool value) override { _muteSfx = value; }
    void PlayMusic(std::shared_ptr<Platform::AudioClip>) override {}
    void PlaySfx(std::shared_ptr<Platform::AudioClip>) override {}
    void StopMusic() override {}

private:
    bool _muteMusic = false;
    bool _muteSfx = false;
};

}  // namespace Wendax

PLATFORM_TYPE_NAME(Wendax::AudioServiceStub, "Wendax.AudioServiceStub")
