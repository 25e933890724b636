/*
 * Supplies the load, release and unload steps for SceneOperationScreenManager; loading and
 * unloading are coroutines that wait for the asset system's task, and the handle a load returns is
 * what the other two take.
 */
#include "ui/screens/AddressableScreenManager.h"

#include "platform/assets/AssetSystem.h"

// Tasks are awaited as named locals: g++ 12 destroys a co_await temporary twice when it throws.
namespace Wendax {

using Platform::Assets::AssetSystem;

// The name is taken by value, so the coroutine owns it whatever happens to the caller's string.
Platform::Task<AddressableScreenManager::SceneHandle> AddressableScreenManager::StartLoad(std::string name) {
    SceneHandle handle = AssetSystem::LoadSceneAsync(
        name, {Platform::LoadSceneMode::Additive, Platform::Assets::LocalPhysicsMode::None}, true, 100);
    auto done = handle.Task();
    co_await done;
    co_return handle;
}

void AddressableScreenManager::Release(const SceneHandle& handle) {
    if (handle.IsValid()) AssetSystem::Release(handle);
}

Platform::Task<void> AddressableScreenManager::UnloadScene(SceneHandle handle) {
    auto unload = AssetSystem::UnloadSceneAsync(handle, true);
    auto done = unload.Task();
    co_await done;
    if (unload.Status() == Platform::Assets::AsyncOperationStatus::Failed)
        std::rethrow_exception(unload.OperationException());
}

}  // namespace Wendax
