#pragma once
// The framework's contract for sound.

namespace Wendax {

/// The two player switches of sound. Playing clips joins the contract with the sound manager.
class IAudioService {
public:
    virtual ~IAudioService() = default;
    virtual bool MuteMusic() const = 0;
    virtual void SetMuteMusic(bool value) = 0;
    virtual bool MuteSfx() const = 0;
    virtual void SetMuteSfx(bool value) = 0;
};

}  // namespace Wendax
