/*
 * Wraps one scene, identified by an asset reference or by a key, and takes it through size check,
 * download, load and unload at the asset service. Target turns whichever identity was given into
 * the key for the service calls. LoadAsync stores the scene's handle and marks the object loaded
 * only on success; UnloadAsync clears the mark and passes that handle to the service.
 */
#include "assets/AddressableSceneHandle.h"

#include "app/ServiceSingleton.h"
#include "assets/IAddressableService.h"
#include "platform/core/Errors.h"

// Tasks are awaited as named locals: g++ 12 destroys a co_await temporary twice when it throws.
namespace Game {
namespace {

Wendax::Assets::IAddressableService& Service() {
    return Vornis::ServiceSingleton<Wendax::Assets::IAddressableService>::Instance();
}

}  // namespace

AddressableSceneHandle::AddressableSceneHandle(std::shared_ptr<Wendax::Assets::AssetReferenceScene> reference,
                                               std::string tag)
    : _reference(std::move(reference)), _tag(std::move(tag)) {
    // Tests the member because the parameter has been moved from, and does so before the
    // dereference below.
    if (!_reference) throw Platform::ArgumentNullException("reference");
    _sceneName = _reference->SubObjectName();
}

AddressableSceneHandle::AddressableSceneHandle(std::string key, std::string tag) : _key(std::move(key)) {
    if (_key.empty()) throw Platform::ArgumentNullException("key");
    // An empty tag becomes the key, read from _key since the parameter is already moved from.
    _tag = tag.empty() ? _key : std::move(tag);
    _sceneName = _key;
}

Wendax::Assets::AssetKey AddressableSceneHandle::Target() const {
    // Each constructor sets one of the two identities and rejects an empty one, so without a
    // reference _key is not empty.
    return _reference ? Wendax::Assets::AssetKey(Wendax::Assets::AssetReferencePtr(_reference))
                      : Wendax::Assets::AssetKey(_key);
}

Platform::Task<bool> AddressableSceneHandle::IsDownloadedAsync(Platform::CancellationToken token) {
    return Service().IsDownloadedAsync(Target(), token);
}

Platform::Task<std::int64_t> AddressableSceneHandle::GetDownloadSizeAsync(Platform::CancellationToken token) {
    return Service().GetDownloadSizeAsync(Target(), token);
}

Platform::Task<void> AddressableSceneHandle::DownloadAsync(std::shared_ptr<Wendax::Assets::IOperationProgress> progress,
                                                           std::shared_ptr<Wendax::Assets::IOperationPolicy> policy,
                                                           Platform::CancellationToken token) {
    return Service().DownloadAsync(Target(), _tag, std::move(progress), std::move(policy), token);
}

Platform::Task<void> AddressableSceneHandle::LoadAsync(std::shared_ptr<Wendax::Assets::IOperationProgress> progress,
                                                       std::shared_ptr<Wendax::Assets::IOperationPolicy> policy,
                                                       Platform::CancellationToken token) {
    if (_loaded) throw Platform::InvalidOperationException("Scene already loaded.");
    auto& service = Service();
    auto loading = service.LoadSceneAsync(Target(), _tag, Platform::LoadSceneMode::Additive,
                                          Platform::Assets::LocalPhysicsMode::None, true, 100, true, std::move(progress),
                                          std::move(policy), token);
    auto handle = co_await std::move(loading);
    if (handle.Status() == Platform::Assets::AsyncOperationStatus::Failed) {
        // A failed scene is not a loaded one: its handle goes back and the caller hears why.
        auto error = handle.OperationException();
        // The error is taken out before the release, because the handle may not be readable
        // afterwards.
        service.ReleaseOperationHandle(handle, false);
        if (error) std::rethrow_exception(error);
        throw Platform::InvalidOperationException("Failed to load scene '" + _sceneName + "'.");
    }
    // Reached only on success, so after a failure _loaded is still false and LoadAsync can be
    // called again.
    _handle = handle;
    _loaded = true;
}

Platform::Task<void> AddressableSceneHandle::UnloadAsync(std::shared_ptr<Wendax::Assets::IOperationProgress> progress,
                                                         Platform::CancellationToken) {
    if (!_loaded) co_return;
    // Cleared before the wait, so a second call during the unload returns at once and does not
    // pass the handle over twice. If unloading throws, the scene still counts as not loaded.
    _loaded = false;
    if (!_handle.IsValid()) co_return;
    auto unloading = Service().UnloadSceneAsync(_handle, true, std::move(progress));
    co_await std::move(unloading);
}

Platform::Scene* AddressableSceneHandle::LoadedScene() const {
    // Goes by the state of the handle and not by _loaded.
    if (!_handle.IsValid() || _handle.Status() != Platform::Assets::AsyncOperationStatus::Succeeded) return nullptr;
    return _handle.Result().Scene().Get();
}

std::string AddressableSceneHandle::ToString() const {
    std::string text = "AddressableSceneHandle";
    // Only the identity in use is printed: the key "lvl1" gives AddressableSceneHandle AssetKey:
    // 'lvl1'; SceneName: 'lvl1';
    if (_reference) text += " Guid: '" + _reference->AssetGUID() + "';";
    if (!_key.empty()) text += " AssetKey: '" + _key + "';";
    return text + " SceneName: '" + _sceneName + "';";
}

}  // namespace Game
