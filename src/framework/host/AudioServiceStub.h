#pragma once
// The silent audio service.
#include "framework/host/IAudioService.h"

namespace Wendax {

/// Used when there is no sound manager: the switches are only stored, nothing is ever heard.
class AudioServiceStub : public IAudioService {
public:
    bool MuteMusic() const override { return _muteMusic; }
    void SetMuteMusic(bool value) override { _muteMusic = value; }
    bool MuteSfx() const override { return _muteSfx; }
    void SetMuteSfx(bool value) override { _muteSfx = value; }

private:
    bool _muteMusic = false;
    bool _muteSfx = false;
};

}  // namespace Wendax
