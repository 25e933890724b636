/*
 * Starts, releases and unloads screen scenes by forwarding to the registered asset service. The
 * base class calls these three hooks; no state is kept here.
 */
#include "assets/AddressableServiceScreenManager.h"

#include "app/ServiceSingleton.h"
#include "assets/IAddressableService.h"

// Tasks are awaited as named locals: g++ 12 destroys a co_await temporary twice when it throws.
namespace Wendax::Assets {
namespace {

// Fetched anew for each operation, so no reference to a service outlives the call.
IAddressableService& Service() { return Vornis::ServiceSingleton<IAddressableService>::Instance(); }

}  // namespace

Platform::Task<AddressableServiceScreenManager::SceneHandle> AddressableServiceScreenManager::StartLoad(
    std::string name) {
    auto loading = Service().LoadSceneAsync(name, name, Platform::LoadSceneMode::Additive,
                                            Platform::Assets::LocalPhysicsMode::None, true, 100, true);
    co_return co_await std::move(loading);
}

void AddressableServiceScreenManager::Release(const SceneHandle& handle) {
    Service().ReleaseOperationHandle(handle, false);
}

Platform::Task<void> AddressableServiceScreenManager::UnloadScene(SceneHandle handle) {
    // The service is told to release the handle itself, and the returned value is dropped.
    auto unloading = Service().UnloadSceneAsync(handle, true, nullptr);
    co_await std::move(unloading);
}

}  // namespace Wendax::Assets
