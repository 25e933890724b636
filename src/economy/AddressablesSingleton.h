#pragma once
// The one instance of a settings asset loaded from the asset store under its type's name.
#include <memory>
#include <string>

#include "platform/assets/Asset.h"
#include "platform/assets/AssetSystem.h"
#include "platform/core/Console.h"
#include "platform/core/ProcessState.h"
#include "platform/core/Type.h"

namespace Game {

/// T derives from it (and so from the store's Asset) and is registered as an asset kind by its
/// owner. Main thread; the load waits inside the call.
template <class T>
class AddressablesSingleton : public Platform::Assets::Asset {
public:
    /// The loaded asset, else loaded now under the simple type name; none when it cannot be
    /// loaded (the first failure is logged; each access tries again). The load is never released.
    static T* Instance() {
        static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Economy, [] { ResetInstance(); });
        if (_instance) return _instance.get();
        const std::string key = Platform::Type::Of<T>().Name();
        try {
            auto handle = Platform::Assets::AssetSystem::LoadAssetAsync<T>(key);
            static_cast<const Platform::Assets::Detail::HandleBase&>(handle).WaitForCompletion();
            if (handle.Status() == Platform::Assets::AsyncOperationStatus::Succeeded) _instance = handle.Result();
        } catch (const std::exception&) {
        }
        if (!_instance && !_failureLogged) {
            _failureLogged = true;
            Platform::Console::LogError("The library '" + key + "' cannot be loaded.");
        }
        return _instance.get();
    }
    /// The asset object is gone: the next access loads it again.
    static void OnDestroyed(const T* asset) {
        if (_instance.get() == asset) _instance.reset();
    }
    /// Uses an asset made elsewhere (a tool's, a test's) as the instance.
    static void SetInstance(std::shared_ptr<T> instance) {
        static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Economy, [] { ResetInstance(); });
        _instance = std::move(instance);
    }
    /// Forgets the instance (with the process's state).
    static void ResetInstance() {
        _instance.reset();
        _failureLogged = false;
    }

protected:
    AddressablesSingleton(std::string key, std::string typeName) : Asset(std::move(key), std::move(typeName)) {}

private:
    static inline std::shared_ptr<T> _instance;
    static inline bool _failureLogged = false;
};

}  // namespace Game
