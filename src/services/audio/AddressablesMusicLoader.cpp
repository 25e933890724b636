#include "services/audio/AddressablesMusicLoader.h"

#include "platform/core/Errors.h"
#include "platform/runtime/Awaitables.h"
#include "platform/scene/GameObject.h"
#include "services/audio/AddressablesMusicLink.h"
#include "services/audio/SoundTovikger.h"

namespace Tovik::Audio {

AddressablesMusicLoader::AddressablesMusicLoader(std::shared_ptr<IAudioClipAssets> assets) : _assets(std::move(assets)) {
    if (!_assets) throw Platform::ArgumentNullException("assets");
}

void AddressablesMusicLoader::OnShouldReleaseHandler(const AudioClipHandle& handle) { ReleaseIfValid(*_assets, handle); }

void AddressablesMusicLoader::ReleaseIfValid(IAudioClipAssets& assets, const AudioClipHandle& handle) {
    if (handle.IsValid()) assets.Release(handle);
}

AddressablesMusicLink& AddressablesMusicLoader::LinkFor(Platform::Component& owner, const AudioClipHandle& handle,
                                                        const std::shared_ptr<IAudioClipAssets>& assets) {
    auto& object = owner.GetGameObject();
    for (auto* link : object.GetComponents<AddressablesMusicLink>())
        if (link->Clip() == handle.Result()) return *link;
    auto& link = object.AddComponent<AddressablesMusicLink>();
    // The link may outlive this loader; it only needs the assets, and only while they exist.
    link.AddShouldReleaseHandler([weak = std::weak_ptr<IAudioClipAssets>(assets)](const AudioClipHandle& released) {
        if (auto alive = weak.lock()) ReleaseIfValid(*alive, released);
    });
    return link;
}

Platform::Task<std::shared_ptr<Platform::AudioClip>> AddressablesMusicLoader::GetMusicAsync(
    Platform::ObjectRef<Platform::Component> owner, std::string path, Platform::CancellationToken token) {
    if (path.empty()) co_return nullptr;
    if (!owner) owner = SoundTovikger::Instance();
    auto assets = _assets;
    auto operation = assets->LoadAssetAsync(path);
    while (!operation.IsCompleted()) {
        if (token.IsCancellationRequested()) {
            // Nobody will take this clip: the handle goes back as soon as the load is done.
            operation.OnCompleted([assets, state = operation.State()] {
                if (state->Status() == Platform::TaskStatus::RanToCompletion) ReleaseIfValid(*assets, state->Result());
            });
            co_return nullptr;
        }
        co_await Platform::NextFrame();
    }
    if (!operation.IsCompletedSuccessfully()) co_return nullptr;
    AudioClipHandle handle = operation.Result();
    if (token.IsCancellationRequested() || handle.Status() != AsyncOperationStatus::Succeeded || !owner) {
        ReleaseIfValid(*assets, handle);
        co_return nullptr;
    }
    LinkFor(*owner, handle, assets).Bind(handle);
    co_return handle.Result();
}

}  // namespace Tovik::Audio
