/*
 * Loads music clips through the asset service and ties each one to the object that plays it.
 * GetMusicAsync turns both a thrown error and a failed handle into one failure value, then either
 * binds the handle to a link on the owner or gives it back. New links call the same release
 * handler that the loader uses for loads nobody took, so handles go back by one route.
 */
#include "assets/AddressableMusicLoader.h"

#include "assets/AddressableService.h"
#include "assets/RepeatPolicy.h"
#include "platform/core/Errors.h"
#include "platform/scene/GameObject.h"
#include "services/audio/AddressablesMusicLink.h"
#include "services/audio/SoundTovikger.h"

// Tasks are awaited as named locals: g++ 12 destroys a co_await temporary twice when it throws.
namespace Wendax::Assets {

using Tovik::Audio::AddressablesMusicLink;
using Tovik::Audio::AudioClipHandle;

AddressableMusicLoader::AddressableMusicLoader(bool shouldRetry, std::shared_ptr<IOperationPolicy> loadingPolicy,
                                               const Loggers::LoggerList& loggers)
    : _shouldRetry(shouldRetry),
      _loadingPolicy(loadingPolicy ? std::move(loadingPolicy) : RepeatPolicy::CreateDefaultPolicy()),
      _failures(std::make_shared<FailureLog>()) {
    _failures->_logger = Loggers::LoggerUtils::GetLoggerWrapper(loggers, false);
    Platform::AudioClip::RegisterAssetType();
}

// Only the last failing path is remembered: failures of a, a, b, a are logged three times, because
// b displaces a.
void AddressableMusicLoader::FailureLog::Failed(const std::string& path, const std::exception_ptr& error) {
    // A success does not reset the path: a track that fails now and then logs only its first failure.
    if (path == _lastErrorPath) return;
    _lastErrorPath = path;
    if (_logger) _logger->Log(Loggers::LogLevel::Error, std::string(LoadFailedMessage) + "\n" + Platform::FullText(error));
}

void AddressableMusicLoader::OnShouldReleaseHandler(const AudioClipHandle& handle) {
    if (!handle.IsValid()) return;
    if (auto* service = AddressableService::Instance())
        service->ReleaseOperationHandle(handle, false);
    else
        AddressableUtils::ReleaseOperationHandle(handle, false);  // the host is gone; the handle still goes back
}

namespace {

/// The owner's link of this clip, or a new one that hands its handles back to the asset service.
AddressablesMusicLink& LinkFor(Platform::Component& owner, const AudioClipHandle& handle) {
    auto& object = owner.GetGameObject();
    // A clip already linked on this object reuses its link, so repeated loads do not pile up
    // components and the release handler is attached once per link.
    for (auto* link : object.GetComponents<AddressablesMusicLink>())
        if (link->Clip() == handle.Result()) return *link;
    auto& link = object.AddComponent<AddressablesMusicLink>();
    link.AddShouldReleaseHandler(&AddressableMusicLoader::OnShouldReleaseHandler);
    return link;
}

}  // namespace

Platform::Task<std::shared_ptr<Platform::AudioClip>> AddressableMusicLoader::GetMusicAsync(
    Platform::ObjectRef<Platform::Component> owner, std::string path, Platform::CancellationToken token) {
    if (path.empty()) co_return nullptr;
    if (!owner) owner = Tovik::Audio::SoundTovikger::Instance();
    // These copies live in the coroutine frame. From here on no member of the loader is read, so
    // it may be destroyed while the load is suspended.
    auto failures = _failures;
    auto policy = _loadingPolicy;
    AudioClipHandle handle;
    std::exception_ptr failure;
    try {
        auto* service = AddressableService::Instance();
        // Thrown inside the try, so a missing service is logged like a failed load and the caller
        // gets null.
        if (!service) throw Platform::InvalidOperationException("No asset service is registered.");
        auto loading = service->LoadAssetAsync<Platform::AudioClip>(path, {}, true, nullptr, policy, token);
        handle = co_await std::move(loading);
        if (handle.Status() == Platform::Assets::AsyncOperationStatus::Failed) {
            failure = handle.OperationException();
            if (!failure)
                failure = std::make_exception_ptr(Platform::InvalidOperationException("The clip '" + path + "' could not be loaded."));
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure && !Platform::IsCancellation(failure)) failures->Failed(path, failure);
    // Checked after the wait because the token may have been cancelled or the owner destroyed
    // although the load itself succeeded.
    const bool taken = !token.IsCancellationRequested() && handle.IsValid() &&
                       handle.Status() == Platform::Assets::AsyncOperationStatus::Succeeded && owner;
    if (!taken) {
        // If the load threw, the handle is still empty and the handler ignores it.
        OnShouldReleaseHandler(handle);
        co_return nullptr;
    }
    LinkFor(*owner, handle).Bind(handle);
    co_return handle.Result();
}

}  // namespace Wendax::Assets
