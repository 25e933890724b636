#pragma once
// The sound library's loader over addressable assets: clips by address, kept by links.
#include <memory>

#include "services/audio/AudioClipHandle.h"
#include "services/audio/IMusicLoader.h"

namespace Tovik::Audio {

class AddressablesMusicLink;

/// Each clip loaded for an owner is held by one AddressablesMusicLink on the owner's object, which
/// releases the handle when it is rebound or destroyed. Loads that end with nobody to take the
/// clip (cancelled, failed, owner gone) release their handle at once.
class AddressablesMusicLoader : public IMusicLoader {
public:
    /// ArgumentNullException for null assets.
    explicit AddressablesMusicLoader(std::shared_ptr<IAudioClipAssets> assets);

    bool ShouldRetry() const override { return true; }
    /// Null for an empty path; the manager owns the clip when the owner is null or gone. The token
    /// is checked once per frame.
    Platform::Task<std::shared_ptr<Platform::AudioClip>> GetMusicAsync(Platform::ObjectRef<Platform::Component> owner,
                                                                      std::string path,
                                                                      Platform::CancellationToken token) override;
    /// Releases a valid handle through the assets; empty and released handles are ignored.
    void OnShouldReleaseHandler(const AudioClipHandle& handle);

private:
    static void ReleaseIfValid(IAudioClipAssets& assets, const AudioClipHandle& handle);
    /// Finds the owner's link of this clip, or adds one that releases through the assets.
    static AddressablesMusicLink& LinkFor(Platform::Component& owner, const AudioClipHandle& handle,
                                          const std::shared_ptr<IAudioClipAssets>& assets);

    std::shared_ptr<IAudioClipAssets> _assets;
};

}  // namespace Tovik::Audio
