#pragma once
#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

#include "app/ioc/ICallSite.h"
#include "app/ioc/IServiceDescriptor.h"

namespace Vornis::Ioc {

/// One registered service: what produces it, for how long it lives, and the abstractions it is
/// bound to. Its call site is built once, on first need, and then kept.
class ServiceEntity {
public:
    explicit ServiceEntity(const IServiceDescriptor& descriptor);
    ServiceEntity(ServiceLifetime lifetime, std::vector<ServiceBinding> bindings,
                  std::shared_ptr<const ImplementationInfo> implementationType,
                  std::shared_ptr<void> implementationInstance, ServiceFactory implementationFactory);
    ServiceEntity(const ServiceEntity&) = delete;
    ServiceEntity& operator=(const ServiceEntity&) = delete;

    ServiceLifetime Lifetime() const { return _lifetime; }
    const std::vector<ServiceBinding>& Bindings() const { return _bindings; }
    const std::shared_ptr<const ImplementationInfo>& ImplementationType() const { return _implementationType; }
    const std::shared_ptr<void>& ImplementationInstance() const { return _implementationInstance; }
    const ServiceFactory& ImplementationFactory() const { return _implementationFactory; }

    /// The stored call site, or null before it was built. Lock-free.
    const ICallSite* CallSite() const { return _callSite.load(std::memory_order_acquire); }
    /// Stores the call site for the life of the entity (called once, under Lock()).
    const ICallSite& SetCallSite(std::unique_ptr<ICallSite> callSite);
    /// Held while the call site is built; re-entrant so a cycle reaches its detection.
    std::recursive_mutex& Lock() { return _lock; }

    /// `implementation` as the bound abstraction `abstraction`; null when not bound to it.
    std::shared_ptr<void> CastTo(const Platform::Type& abstraction, const std::shared_ptr<void>& implementation) const;

private:
    ServiceLifetime _lifetime;
    std::vector<ServiceBinding> _bindings;
    std::shared_ptr<const ImplementationInfo> _implementationType;
    std::shared_ptr<void> _implementationInstance;
    ServiceFactory _implementationFactory;
    std::unique_ptr<ICallSite> _ownedCallSite;
    std::atomic<const ICallSite*> _callSite{nullptr};
    std::recursive_mutex _lock;
};

}  // namespace Vornis::Ioc
