#pragma once
// The sound manager's default loader: clips from the game's built-in audio resources.
#include "services/audio/IMusicLoader.h"

namespace Tovik::Audio {

/// Runs the request as a routine of the owner (the manager when none is given), so a request
/// dies with its owner. Never retried; its clips stay loaded for the whole run.
class ResourcesMusicLoader : public IMusicLoader {
public:
    bool ShouldRetry() const override { return false; }
    /// Null at once for an empty path or without an owner; null when the token is cancelled or
    /// the owner goes away (or stops running) before the clip arrives.
    Platform::Task<std::shared_ptr<Platform::AudioClip>> GetMusicAsync(Platform::ObjectRef<Platform::Component> owner,
                                                                      std::string path,
                                                                      Platform::CancellationToken token) override;
};

}  // namespace Tovik::Audio
