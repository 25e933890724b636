#pragma once
// The sound library's loader over addressable assets: clips by address, kept by links.
#include <memory>
#include <string>
#include <vector>

#include "framework/ILogger.h"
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
    /// ArgumentNullException for null assets. Failed loads go to the loggers (none: not logged).
    explicit AddressablesMusicLoader(std::shared_ptr<IAudioClipAssets> assets, bool shouldRetry = true,
                                     std::vector<std::shared_ptr<Wendax::Loggers::ILogger>> loggers = {});

    static constexpr const char* LoadFailedMessage = "Failed to load music.";

    bool ShouldRetry() const override { return _shouldRetry; }
    /// Null for an empty path; the manager owns the clip when the owner is null or gone. The token
    /// is checked once per frame. A failed load is logged at Error as "Failed to load music.\n"
    /// and the reason, once while the same path keeps failing; it never throws.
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

    /// Shared with running loads, which may end after the loader is replaced.
    struct FailureLog {
        std::shared_ptr<Wendax::Loggers::ILogger> logger;
        std::string lastFailedPath;
        void Failed(const std::string& path, const std::string& reason);
    };

    std::shared_ptr<IAudioClipAssets> _assets;
    bool _shouldRetry;
    std::shared_ptr<FailureLog> _failures;
};

}  // namespace Tovik::Audio
