#pragma once
// Clips by address for the sound library: the game's audio content loaded on demand.
#include "services/audio/AudioClipHandle.h"

namespace Game {

/// Loads the clip of an address from the game's audio content on the next frame; an address
/// with no clip gives a failed handle. A released handle lets go of its clip. Main thread.
class AddressableAudioClips final : public Tovik::Audio::IAudioClipAssets {
public:
    Platform::Task<Tovik::Audio::AudioClipHandle> LoadAssetAsync(std::string key) override;
    void Release(const Tovik::Audio::AudioClipHandle& handle) override;
};

}  // namespace Game
