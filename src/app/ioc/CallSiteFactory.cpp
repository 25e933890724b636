/*
 * Turns a service registration into a call site, the stored recipe for producing the service. A
 * request returns the entity's stored call site or builds one under the entity's lock: a constant
 * for an instance, otherwise a factory or constructor call site wrapped for its lifetime. Choosing
 * a constructor builds the call sites of its parameters through the same entry point, so the work
 * recurses into dependencies not built yet. One chain is passed down that recursion to catch
 * cycles.
 */
#include "app/ioc/CallSiteFactory.h"

#include <algorithm>
#include <mutex>
#include <typeindex>
#include <unordered_set>

#include "app/ioc/CallSites.h"
#include "app/ioc/CollectionTypes.h"
#include "app/ioc/ServiceEntity.h"
#include "app/ioc/ServiceProviderEngine.h"
#include "app/ioc/ServiceProviderEngineScope.h"
#include "platform/core/Errors.h"

namespace Vornis::Ioc {

const ICallSite& CallSiteFactory::GetServiceCallSite(ServiceEntity& entity, ServiceProviderEngineScope& scope,
                                                     CallSiteChain* chain) const {
    if (const ICallSite* callSite = entity.CallSite()) return *callSite;
    // Held while the dependencies are built. A cycle comes back here on the same thread and gets
    // its error only from the nested build, so the lock has to admit the thread that already holds
    // it.
    std::lock_guard lock(entity.Lock());
    // Another thread may have stored the call site while this one waited; without the second check
    // it would be built and set twice.
    if (const ICallSite* callSite = entity.CallSite()) return *callSite;
    return entity.SetCallSite(CreateCallSite(entity, scope, chain));
}

std::unique_ptr<ICallSite> CallSiteFactory::CreateCallSite(const ServiceEntity& entity,
                                                           ServiceProviderEngineScope& scope,
                                                           CallSiteChain* chain) const {
    if (entity.ImplementationInstance()) return std::make_unique<ConstantCallSite>(entity.ImplementationInstance());
    std::unique_ptr<ICallSite> callSite;
    // A factory wins over an implementation type when both are set. What it resolves inside is not
    // visible here, so it is neither checked nor added to the chain.
    if (entity.ImplementationFactory())
        callSite = std::make_unique<FactoryCallSite>(entity.ImplementationFactory());
    else if (entity.ImplementationType())
        callSite = CreateConstructorCallSite(entity.ImplementationType(), scope, chain);
    else
        throw Platform::InvalidOperationException("Invalid service descriptor.");
    return ApplyLifetime(std::move(callSite), entity);
}

std::unique_ptr<ICallSite> CallSiteFactory::ApplyLifetime(std::unique_ptr<ICallSite> callSite,
                                                          const ServiceEntity& entity) {
    // An instance registration is one object everywhere and never captured: it never gets here.
    switch (entity.Lifetime()) {
        case ServiceLifetime::Singleton:
            return std::make_unique<SingletonCallSite>(std::move(callSite), entity.ImplementationType());
        case ServiceLifetime::Scoped:
            return std::make_unique<ScopedCallSite>(std::move(callSite), entity.ImplementationType());
        case ServiceLifetime::Transient:
            return std::make_unique<TransientCallSite>(std::move(callSite), entity.ImplementationType());
    }
    throw Platform::ArgumentOutOfRangeException("descriptorLifetime");
}

std::unique_ptr<ICallSite> CallSiteFactory::CreateConstructorCallSite(
    const std::shared_ptr<const ImplementationInfo>& implementation, ServiceProviderEngineScope& scope,
    CallSiteChain* chain) const {
    const auto& type = implementation->Type();
    const auto& constructors = implementation->Constructors();
    if (constructors.empty())
        throw Platform::InvalidOperationException(
            "A suitable constructor for type '" + type.FullName() +
            "' could not be located. Ensure the type is concrete and services are registered for all parameters of a "
            "public constructor.");
    // A lone parameterless constructor has no dependencies, so it cannot take part in a cycle and
    // skips the chain and the choice.
    if (constructors.size() == 1 && constructors.front().ParameterTypes().empty())
        return std::make_unique<ActivatorCallSite>(implementation, constructors.front());

    std::vector<const ConstructorInfo*> candidates;
    for (const auto& constructor : constructors) candidates.push_back(&constructor);
    // ChooseConstructor relies on the longest coming first. The stable sort keeps equal lengths in
    // their listed order: parameter counts 1, 3, 0, 3 become the second, fourth, first and third
    // constructor.
    std::stable_sort(candidates.begin(), candidates.end(), [](const ConstructorInfo* a, const ConstructorInfo* b) {
        return a->ParameterTypes().size() > b->ParameterTypes().size();
    });

    CallSiteChain ownChain;
    // A nested build shares its caller's chain, so a cycle running through several types is seen;
    // a new resolution starts empty.
    CallSiteChain& path = chain ? *chain : ownChain;
    path.Add(type);
    const ConstructorInfo* chosen = ChooseConstructor(*implementation, candidates, scope, path);
    if (!chosen)
        throw Platform::InvalidOperationException(
            "No constructor for type '" + type.FullName() +
            "' can be instantiated using services from the service container and default values.");
    // Only types still being worked on may stay in the chain. Without this, an implementation
    // registered under two services that one constructor needs would be reported as a cycle when
    // the second is built.
    path.Remove(type);
    return std::make_unique<ConstructorCallSite>(*chosen);
}

// Takes the first available candidate, then checks the rest for ambiguity; null means none was
// available. With (A, B) chosen, (A) is passed over, while (C) throws if C is registered and is
// skipped if it is not.
const ConstructorInfo* CallSiteFactory::ChooseConstructor(const ImplementationInfo& implementation,
                                                          const std::vector<const ConstructorInfo*>& candidates,
                                                          ServiceProviderEngineScope& scope,
                                                          CallSiteChain& chain) const {
    const ConstructorInfo* chosen = nullptr;
    std::unordered_set<std::type_index> chosenTypes;
    for (const ConstructorInfo* candidate : candidates) {
        // Runs for shorter candidates too, even after one is chosen. An exception from it, such as
        // a cycle, ends the whole choice instead of ruling out that candidate.
        if (!ParametersAvailable(implementation, *candidate, scope, chain)) continue;
        if (!chosen) {
            chosen = candidate;
            for (const auto* parameter : chosen->ParameterTypes()) chosenTypes.insert(parameter->Index());
            continue;
        }
        // A shorter constructor using only services the chosen one also takes adds nothing.
        const auto& parameters = candidate->ParameterTypes();
        bool subset = std::all_of(parameters.begin(), parameters.end(), [&](const Platform::Type* parameter) {
            return chosenTypes.contains(parameter->Index());
        });
        if (!subset)
            throw Platform::InvalidOperationException("Unable to activate type '" + implementation.Type().FullName() +
                                                      "'. The following constructors are ambiguous:\n" +
                                                      chosen->Signature() + "\n" + candidate->Signature());
    }
    return chosen;
}

bool CallSiteFactory::ParametersAvailable(const ImplementationInfo& implementation, const ConstructorInfo& constructor,
                                          ServiceProviderEngineScope& scope, CallSiteChain& chain) const {
    // A parameter default can never be injected (AllowToInjectDefaults is always off), so the first
    // missing service rules the constructor out.
    for (const auto* parameter : constructor.ParameterTypes())
        if (!CheckDependency(implementation.Type(), *parameter, scope, chain, false)) return false;
    return true;
}

bool CallSiteFactory::CheckDependency(const Platform::Type& clientType, const Platform::Type& serviceType,
                                      ServiceProviderEngineScope& scope, CallSiteChain& chain,
                                      bool throwIfNotFound) const {
    auto& engine = scope.Engine();
    auto entities = engine.FindEntities(serviceType);
    if (!entities.Empty()) {
        // The last registration supplies a single service: of three, only the third gets its call
        // site built here.
        GetServiceCallSite(*entities.Last(), scope, &chain);
        return true;
    }
    // Reached only when the collection type has no registration of its own. A collection whose
    // element has no registrations counts as missing, not as empty.
    if (auto collection = CollectionTypes::Find(serviceType)) {
        auto elements = engine.FindEntities(*collection->Element);
        if (!elements.Empty()) {
            // A collection uses every registration of its element, so each one is built and a
            // cycle through any of them is found.
            for (int i = 0; i < elements.Count(); ++i) GetServiceCallSite(*elements.Item(i), scope, &chain);
            return true;
        }
    }
    // ParametersAvailable passes false, because there a missing service only rules out one
    // constructor.
    if (throwIfNotFound)
        throw Platform::InvalidOperationException("Unable to resolve service for type '" + serviceType.FullName() +
                                                  "' that required to activate another service of type '" +
                                                  clientType.FullName() + "'.");
    return false;
}

}  // namespace Vornis::Ioc
