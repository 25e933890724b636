/*
 * Loads a music clip by address and ties its handle to a link on the owner's object. GetMusicAsync
 * polls the load frame by frame, then either gives the handle back or binds it to the link found
 * by LinkFor. From then on the link decides when to let go, and its handler releases through the
 * assets. The coroutine works on shared copies of the assets and the failure log, so a load can
 * finish without the loader.
 */
#include "services/audio/AddressablesMusicLoader.h"

#include "framework/MultipleLoggersWrapper.h"
#include "platform/core/Errors.h"
#include "platform/runtime/Awaitables.h"
#include "platform/scene/GameObject.h"
#include "services/audio/AddressablesMusicLink.h"
#include "services/audio/SoundTovikger.h"

namespace Tovik::Audio {

AddressablesMusicLoader::AddressablesMusicLoader(std::shared_ptr<IAudioClipAssets> assets, bool shouldRetry,
                                                 std::vector<std::shared_ptr<Wendax::Loggers::ILogger>> loggers)
    : _assets(std::move(assets)), _shouldRetry(shouldRetry), _failures(std::make_shared<FailureLog>()) {
    if (!_assets) throw Platform::ArgumentNullException("assets");
    if (!loggers.empty()) _failures->logger = std::make_shared<Wendax::Loggers::MultipleLoggersWrapper>(std::move(loggers));
}

void AddressablesMusicLoader::FailureLog::Failed(const std::string& path, const std::string& reason) {
    // Only the latest failed path is remembered: failures of A, A, B, A log three times, skipping
    // the second.
    if (path == lastFailedPath) return;
    lastFailedPath = path;
    if (logger) logger->Log(Wendax::Loggers::LogLevel::Error, std::string(LoadFailedMessage) + "\n" + reason);
}

void AddressablesMusicLoader::OnShouldReleaseHandler(const AudioClipHandle& handle) { ReleaseIfValid(*_assets, handle); }

void AddressablesMusicLoader::ReleaseIfValid(IAudioClipAssets& assets, const AudioClipHandle& handle) {
    if (handle.IsValid()) assets.Release(handle);
}

AddressablesMusicLink& AddressablesMusicLoader::LinkFor(Platform::Component& owner, const AudioClipHandle& handle,
                                                        const std::shared_ptr<IAudioClipAssets>& assets) {
    auto& object = owner.GetGameObject();
    // Links are matched by clip, not by handle. Loading the same clip again reuses its link, and
    // Bind then hands the older handle to release.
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
    // The manager steps in only here, at the start. An owner destroyed during the load is not
    // replaced, and its clip is released below.
    if (!owner) owner = SoundTovikger::Instance();
    // Local copies, because the loader may be gone after a co_await; nothing below may touch its
    // members.
    auto assets = _assets;
    auto failures = _failures;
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
    if (!operation.IsCompletedSuccessfully()) {
        // A load that was cancelled rather than faulted ends with null and no log entry.
        if (operation.IsFaulted()) failures->Failed(path, Platform::FullText(operation.Exception()));
        co_return nullptr;
    }
    AudioClipHandle handle = operation.Result();
    if (!token.IsCancellationRequested() && handle.Status() != AsyncOperationStatus::Succeeded)
        failures->Failed(path, "The asset '" + path + "' could not be loaded.");
    // Checked again because the token or the owner may have changed during the last awaited frame.
    if (token.IsCancellationRequested() || handle.Status() != AsyncOperationStatus::Succeeded || !owner) {
        ReleaseIfValid(*assets, handle);
        co_return nullptr;
    }
    // A success resets the memory, so the next failure is logged even for the same path.
    failures->lastFailedPath.clear();
    LinkFor(*owner, handle, assets).Bind(handle);
    co_return handle.Result();
}

}  // namespace Tovik::Audio
