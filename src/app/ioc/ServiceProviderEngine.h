#pragma once
#include <atomic>
#include <memory>
#include <mutex>
#include <typeindex>
#include <unordered_map>

#include "app/ioc/CallSiteFactory.h"
#include "app/ioc/CallSiteResolver.h"
#include "app/ioc/IServiceContainer.h"
#include "app/ioc/ServiceContainerOptions.h"
#include "app/ioc/ServiceEntityCollection.h"
#include "app/ioc/ServiceProviderEngineScope.h"

namespace Vornis::Ioc {

class ServiceEntity;

/// The container's engine: the registrations and the root scope. Resolving IServiceProvider,
/// IServiceContainer or IServiceScopeFactory gives this engine as a pointer that does not own it
/// (valid while the container lives). Thread-safe.
class ServiceProviderEngine final : public IServiceContainer {
public:
    explicit ServiceProviderEngine(std::shared_ptr<const ServiceContainerOptions> options);
    ~ServiceProviderEngine() override;
    ServiceProviderEngine(const ServiceProviderEngine&) = delete;
    ServiceProviderEngine& operator=(const ServiceProviderEngine&) = delete;

    bool ContainsAbstraction(const Platform::Type& type) const override;
    void AddService(const IServiceDescriptor& descriptor) override;
    /// Resolution in the root scope.
    std::shared_ptr<void> GetService(const Platform::Type& type) override;
    /// Throws ObjectDisposedException ("IServiceContainer") after disposal.
    std::shared_ptr<void> GetService(const Platform::Type& type, ServiceProviderEngineScope& scope);
    /// Marks the engine disposed, then disposes the root scope.
    void Dispose() override;

    bool IsDisposed() const { return _disposed.load(); }
    const ServiceContainerOptions& Options() const { return *_options; }
    ServiceProviderEngineScope& RootScope() { return *_rootScope; }
    /// A copy of the services bound to `type` (empty when none).
    ServiceEntityCollection FindEntities(const Platform::Type& type) const;

private:
    std::shared_ptr<void> Resolve(const Platform::Type& serviceType, ServiceProviderEngineScope& scope);
    /// The entity's object, as the abstraction it was asked for.
    std::shared_ptr<void> Produce(ServiceEntity& entity, const Platform::Type& abstraction,
                                  ServiceProviderEngineScope& scope);
    void AddEntity(const std::shared_ptr<ServiceEntity>& entity);
    template <class Abstraction>
    void AddBuiltIn();

    CallSiteFactory _callSiteFactory;
    CallSiteResolver _callSiteResolver;
    // Guards both maps; re-entrant because registration can happen from inside a resolution.
    mutable std::recursive_mutex _registrationLock;
    std::unordered_map<std::type_index, std::shared_ptr<ServiceEntity>> _implementations;
    std::unordered_map<std::type_index, ServiceEntityCollection> _bindings;
    std::atomic<bool> _disposed{false};
    std::shared_ptr<const ServiceContainerOptions> _options;
    // Last, so cached services go before the registrations they came from.
    std::unique_ptr<ServiceProviderEngineScope> _rootScope;
};

}  // namespace Vornis::Ioc
