#pragma once
#include <atomic>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "app/ioc/IServiceProvider.h"
#include "app/ioc/ImplementationInfo.h"
#include "app/ioc/ServiceScopeMutex.h"
#include "platform/core/Disposable.h"

namespace Vornis::Ioc {

class ServiceProviderEngine;

/// Where scoped and singleton objects are cached, and the owner of the disposable objects the
/// container created in it. The container has only its root scope.
class ServiceProviderEngineScope final : public IServiceProvider, public Platform::IDisposable {
public:
    explicit ServiceProviderEngineScope(ServiceProviderEngine& engine) : _engine(engine) {}
    ServiceProviderEngineScope(const ServiceProviderEngineScope&) = delete;
    ServiceProviderEngineScope& operator=(const ServiceProviderEngineScope&) = delete;

    /// Throws ObjectDisposedException ("IServiceProvider") once the scope is disposed.
    std::shared_ptr<void> GetService(const Platform::Type& type) override;
    /// Once only: disposes the captured objects, last captured first, then forgets the cached
    /// ones. An error from one object's Dispose ends the disposal and reaches the caller.
    void Dispose() override;
    bool IsDisposed() const { return _disposed.load(); }
    ServiceProviderEngine& Engine() const { return _engine; }

    /// Guards the cache and the disposables; held while a cached service is constructed.
    ServiceScopeMutex& Lock() { return _lock; }
    /// The object cached under `key`, or null. Call under Lock().
    std::shared_ptr<void> FindResolved(const Platform::Type& key) const;
    /// Call under Lock().
    void StoreResolved(const Platform::Type& key, std::shared_ptr<void> object);
    /// Keeps `object` for disposal when its implementation is disposable (and it is not this
    /// scope); returns it unchanged.
    const std::shared_ptr<void>& CaptureDisposable(const std::shared_ptr<void>& object,
                                                   const ImplementationInfo& implementation);

private:
    std::atomic<bool> _disposed{false};
    std::vector<std::shared_ptr<Platform::IDisposable>> _disposables;
    std::unordered_map<std::type_index, std::shared_ptr<void>> _resolvedServices;
    ServiceScopeMutex _lock;
    ServiceProviderEngine& _engine;
};

}  // namespace Vornis::Ioc
