#pragma once
// How the sound manager gets a clip for a path.
#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/runtime/Cancellation.h"
#include "platform/runtime/Task.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

namespace Tovik::Audio {

/// A loader never fails for an ordinary miss: it gives a null clip (also when cancelled).
class IMusicLoader {
public:
    virtual ~IMusicLoader() = default;
    /// Whether the manager should try a failed load again after its retry delay.
    virtual bool ShouldRetry() const = 0;
    /// `owner` is the component whose object keeps the clip loaded (the manager when none).
    virtual Platform::Task<std::shared_ptr<Platform::AudioClip>> GetMusicAsync(
        Platform::ObjectRef<Platform::Component> owner, std::string path, Platform::CancellationToken token) = 0;
};

}  // namespace Tovik::Audio
