#pragma once
#include <memory>
#include <vector>

#include "app/ioc/CallSiteChain.h"
#include "app/ioc/ICallSite.h"
#include "app/ioc/ImplementationInfo.h"

namespace Vornis::Ioc {

class ServiceEntity;
class ServiceProviderEngineScope;

/// Builds the call site of an entity once, choosing its constructor and checking (by building
/// their call sites) every dependency first, so cycles and missing services are reported before
/// anything is constructed. Stateless.
class CallSiteFactory {
public:
    /// The entity's call site, built and stored on first need (double-checked under the entity's
    /// lock). `chain` is the dependency path so far, or null for a new resolution. A failed build
    /// stores nothing.
    const ICallSite& GetServiceCallSite(ServiceEntity& entity, ServiceProviderEngineScope& scope,
                                        CallSiteChain* chain) const;

    /// Whether `serviceType` (or, for a collection type, its element) has a registration, building
    /// the call sites of what it would resolve to. With `throwIfNotFound`, a missing service throws.
    bool CheckDependency(const Platform::Type& clientType, const Platform::Type& serviceType,
                         ServiceProviderEngineScope& scope, CallSiteChain& chain, bool throwIfNotFound) const;

private:
    std::unique_ptr<ICallSite> CreateCallSite(const ServiceEntity& entity, ServiceProviderEngineScope& scope,
                                              CallSiteChain* chain) const;
    std::unique_ptr<ICallSite> CreateConstructorCallSite(
        const std::shared_ptr<const ImplementationInfo>& implementation, ServiceProviderEngineScope& scope,
        CallSiteChain* chain) const;
    const ConstructorInfo* ChooseConstructor(const ImplementationInfo& implementation,
                                             const std::vector<const ConstructorInfo*>& candidates,
                                             ServiceProviderEngineScope& scope, CallSiteChain& chain) const;
    bool ParametersAvailable(const ImplementationInfo& implementation, const ConstructorInfo& constructor,
                             ServiceProviderEngineScope& scope, CallSiteChain& chain) const;
    static std::unique_ptr<ICallSite> ApplyLifetime(std::unique_ptr<ICallSite> callSite, const ServiceEntity& entity);
};

}  // namespace Vornis::Ioc
