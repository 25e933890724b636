/*
 * Bridges the audio library's clip handles to the platform's resource loader by polling the load
 * request once a frame, then completing the handle with its asset.
 */
#include "game/AddressableAudioClips.h"

#include "platform/audio/AudioResources.h"
#include "platform/runtime/Awaitables.h"

namespace Game {

Platform::Task<Tovik::Audio::AudioClipHandle> AddressableAudioClips::LoadAssetAsync(std::string key) {
    auto handle = Tovik::Audio::AudioClipHandle::Create();
    auto request = Platform::AudioResources::LoadClipAsync(key);
    while (!request->IsDone()) co_await Platform::NextFrame();
    handle.Complete(request->Asset());
    co_return handle;
}

void AddressableAudioClips::Release(const Tovik::Audio::AudioClipHandle& handle) {
    auto released = handle;
    released.Invalidate();
}

}  // namespace Game
