/*
 * Implements the shared state behind a clip handle, from creation through one completion to
 * release, so that every copy sees the same outcome.
 */
#include "services/audio/AudioClipHandle.h"

namespace Tovik::Audio {

AudioClipHandle AudioClipHandle::Create() {
    AudioClipHandle handle;
    handle._state = std::make_shared<State>();
    return handle;
}

bool AudioClipHandle::IsValid() const { return _state && !_state->released; }

AsyncOperationStatus AudioClipHandle::Status() const { return _state ? _state->status : AsyncOperationStatus::None; }

std::shared_ptr<Platform::AudioClip> AudioClipHandle::Result() const {
    if (!IsValid() || _state->status != AsyncOperationStatus::Succeeded) return nullptr;
    return _state->clip;
}

void AudioClipHandle::Complete(std::shared_ptr<Platform::AudioClip> clip) {
    // Only the first completion counts. A null clip marks the load as failed.
    if (!_state || _state->status != AsyncOperationStatus::None) return;
    _state->status = clip ? AsyncOperationStatus::Succeeded : AsyncOperationStatus::Failed;
    _state->clip = std::move(clip);
}

void AudioClipHandle::Invalidate() {
    if (!_state) return;
    // The status is kept, so after release Status may still say Succeeded while Result returns
    // null.
    _state->released = true;
    _state->clip.reset();
}

}  // namespace Tovik::Audio
