/*
 * Holds one registration and converts the object it produces to the abstraction asked for. The
 * descriptor's parts are copied or moved into the entity, which keeps no reference to the
 * descriptor itself.
 */
#include "app/ioc/ServiceEntity.h"

namespace Vornis::Ioc {

ServiceEntity::ServiceEntity(const IServiceDescriptor& descriptor)
    : ServiceEntity(descriptor.Lifetime(), descriptor.Bindings(), descriptor.ImplementationType(),
                    descriptor.ImplementationInstance(), descriptor.ImplementationFactory()) {}

ServiceEntity::ServiceEntity(ServiceLifetime lifetime, std::vector<ServiceBinding> bindings,
                             std::shared_ptr<const ImplementationInfo> implementationType,
                             std::shared_ptr<void> implementationInstance, ServiceFactory implementationFactory)
    : _lifetime(lifetime),
      _bindings(std::move(bindings)),
      _implementationType(std::move(implementationType)),
      _implementationInstance(std::move(implementationInstance)),
      _implementationFactory(std::move(implementationFactory)) {}

const ICallSite& ServiceEntity::SetCallSite(std::unique_ptr<ICallSite> callSite) {
    _ownedCallSite = std::move(callSite);
    // The owner is filled before this release store, which pairs with the acquire load in
    // CallSite(), so a thread that sees the pointer without taking the lock also sees a fully
    // built call site.
    _callSite.store(_ownedCallSite.get(), std::memory_order_release);
    return *_ownedCallSite;
}

std::shared_ptr<void> ServiceEntity::CastTo(const Platform::Type& abstraction,
                                            const std::shared_ptr<void>& implementation) const {
    // The first binding whose type matches decides the conversion. _implementationType must be set
    // here; ServiceProviderEngine::AddService refuses entities without one.
    for (const auto& binding : _bindings)
        if (binding.Type() == abstraction) return binding.Cast(implementation, *_implementationType);
    return nullptr;
}

}  // namespace Vornis::Ioc
