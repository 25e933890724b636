#pragma once
// An asynchronous load of a built-in clip, polled by frame-stepped routines.
#include <cstdint>
#include <memory>

#include "platform/audio/AudioClip.h"

namespace Platform {

/// Completes on the frame after it was made, as the engine's resource requests do at the soonest.
class AudioClipRequest {
public:
    AudioClipRequest(std::shared_ptr<AudioClip> clip, std::int64_t frame) : _clip(std::move(clip)), _frame(frame) {}

    bool IsDone() const;
    /// The loaded clip once done; null before, and for a path that names no clip.
    std::shared_ptr<AudioClip> Asset() const { return IsDone() ? _clip : nullptr; }

private:
    std::shared_ptr<AudioClip> _clip;
    std::int64_t _frame;
};

}  // namespace Platform
