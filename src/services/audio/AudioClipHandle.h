#pragma once
// An asset layer's hold on one clip load, and the least that layer must offer the sound library.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/runtime/Task.h"

namespace Tovik::Audio {

enum class AsyncOperationStatus { None = 0, Succeeded = 1, Failed = 2 };

/// Copies share one load. A handle is valid from its creation by the asset layer until that
/// layer releases it; the empty (default) handle is never valid.
class AudioClipHandle {
public:
    AudioClipHandle() = default;
    /// A running load (asset layers only).
    static AudioClipHandle Create();

    bool IsValid() const;
    bool IsDone() const { return Status() != AsyncOperationStatus::None; }
    AsyncOperationStatus Status() const;
    /// The loaded clip of a valid, succeeded load; null otherwise.
    std::shared_ptr<Platform::AudioClip> Result() const;

    // Asset-layer side.
    /// Ends the load: succeeded with a clip, failed without.
    void Complete(std::shared_ptr<Platform::AudioClip> clip);
    /// Marks every copy invalid (the layer's release).
    void Invalidate();

    friend bool operator==(const AudioClipHandle& a, const AudioClipHandle& b) { return a._state == b._state; }

private:
    struct State {
        AsyncOperationStatus status = AsyncOperationStatus::None;
        std::shared_ptr<Platform::AudioClip> clip;
        bool released = false;
    };
    std::shared_ptr<State> _state;
};

/// The asset service's part that loads and releases clips by address; the full service (downloads,
/// policies) belongs to the asset layer. Main thread.
class IAudioClipAssets {
public:
    virtual ~IAudioClipAssets() = default;
    /// Starts a load; the task ends with the handle once the load is done, succeeded or failed
    /// (an ordinary failure is a failed handle, not an error).
    virtual Platform::Task<AudioClipHandle> LoadAssetAsync(std::string key) = 0;
    /// Gives a valid handle back; the layer may unload its clip once no handle holds it.
    virtual void Release(const AudioClipHandle& handle) = 0;
};

}  // namespace Tovik::Audio
