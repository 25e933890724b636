/*
 * Keeps the registrations in two maps, by implementation type and by abstraction, and resolves
 * services from them. A request passes the disposal check in GetService, then Resolve picks an
 * entity or gathers a collection, and Produce runs the entity's call site in the given scope and
 * casts the result. Both maps are guarded by _registrationLock, but lookups hand out copies, so
 * Resolve does not hold that lock while services are constructed.
 */
#include "app/ioc/ServiceProviderEngine.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "app/ioc/CallSites.h"
#include "app/ioc/CollectionTypes.h"
#include "app/ioc/ServiceEntity.h"
#include "platform/core/Errors.h"

namespace Vornis::Ioc {

// The scope's constructor only stores the reference to *this, so it can be given an engine that is
// still under construction.
ServiceProviderEngine::ServiceProviderEngine(std::shared_ptr<const ServiceContainerOptions> options)
    : _options(std::move(options)), _rootScope(std::make_unique<ServiceProviderEngineScope>(*this)) {
    AddBuiltIn<IServiceProvider>();
    AddBuiltIn<IServiceContainer>();
    AddBuiltIn<IServiceScopeFactory>();
}

ServiceProviderEngine::~ServiceProviderEngine() = default;

// Registers the engine under one of its own interfaces. The pointer is cast to Abstraction before
// it becomes void, because a base can have another address than the engine and a void pointer
// carries no type to correct it by later.
template <class Abstraction>
void ServiceProviderEngine::AddBuiltIn() {
    const auto& type = Platform::Type::Of<Abstraction>();
    // No owner: the engine must not keep itself alive through its own cache.
    std::shared_ptr<void> self(std::shared_ptr<void>(), static_cast<Abstraction*>(this));
    auto entity = std::make_shared<ServiceEntity>(
        ServiceLifetime::Singleton, std::vector<ServiceBinding>{ServiceBinding::Identity(type)},
        std::make_shared<const ImplementationInfo>(ImplementationInfo::Of<Abstraction>()), nullptr, nullptr);
    // The entity has neither an instance nor a factory, so its call site is supplied here.
    entity->SetCallSite(std::make_unique<ConstantCallSite>(std::move(self)));
    std::lock_guard lock(_registrationLock);
    AddEntity(entity);
}

bool ServiceProviderEngine::ContainsAbstraction(const Platform::Type& type) const {
    std::lock_guard lock(_registrationLock);
    return _bindings.contains(type.Index());
}

void ServiceProviderEngine::AddService(const IServiceDescriptor& descriptor) {
    if (_disposed.load()) throw Platform::ObjectDisposedException("IServiceContainer");
    auto entity = std::make_shared<ServiceEntity>(descriptor);
    // Entities are keyed by implementation type; one without it could never be found or built.
    if (!entity->ImplementationType()) throw Platform::InvalidOperationException("Invalid service descriptor.");
    // Held from the duplicate check through AddEntity, so two threads adding the same
    // implementation type cannot both pass the check.
    std::lock_guard lock(_registrationLock);
    const auto& type = entity->ImplementationType()->Type();
    if (_implementations.contains(type.Index()))
        throw Platform::InvalidOperationException(
            "Unable to add a new service of type '" + type.FullName() +
            "'. The service container already contains a service with the same type.");
    AddEntity(entity);
}

// Call with _registrationLock held, so that no other registration comes between the checks and the
// store. FindEntities locks it again, which the recursive mutex allows.
void ServiceProviderEngine::AddEntity(const std::shared_ptr<ServiceEntity>& entity) {
    const auto& implementation = entity->ImplementationType()->Type();
    // Every binding is checked before anything is stored, so a failure changes nothing.
    std::vector<std::pair<const Platform::Type*, ServiceEntityCollection>> updated;
    for (const auto& binding : entity->Bindings()) {
        const auto& abstraction = binding.Type();
        // Finds the result of an earlier binding of this same entity to the same abstraction, so
        // that repeated bindings see each other. Binding to X twice with the second exclusive
        // fails, since the pending collection already holds one entity; two plain bindings put the
        // entity in the list twice.
        auto pending =
            std::find_if(updated.begin(), updated.end(), [&](const auto& u) { return *u.first == abstraction; });
        ServiceEntityCollection current = pending != updated.end() ? pending->second : FindEntities(abstraction);
        // Looking at the last binding's options is enough: an exclusive binding is accepted only
        // into an empty collection, and this check then refuses a second entry.
        if (HasFlag(current.BindingOptions(), ServiceBindingOptions::Exclusive))
            throw Platform::InvalidOperationException(
                "Unable to make a binding between a service of type '" + implementation.FullName() +
                "' and a service abstraction of type '" + abstraction.FullName() +
                "' because the abstraction is already reserved by another service and marked as exclusive.");
        if (HasFlag(binding.Options(), ServiceBindingOptions::Exclusive) && !current.Empty())
            throw Platform::InvalidOperationException(
                "Unable to make an exclusive binding between a service of type '" + implementation.FullName() +
                "' and a service abstraction of type '" + abstraction.FullName() +
                "' because the abstraction is already reserved by other services.");
        auto next = current.Add(entity, binding.Options());
        if (pending != updated.end())
            pending->second = std::move(next);
        else
            updated.emplace_back(&abstraction, std::move(next));
    }
    for (auto& [abstraction, collection] : updated)
        _bindings.insert_or_assign(abstraction->Index(), std::move(collection));
    _implementations.emplace(implementation.Index(), entity);
}

// The returned copy shares its list with the map and does not change when another thread registers
// a service, because Add makes a new list.
ServiceEntityCollection ServiceProviderEngine::FindEntities(const Platform::Type& type) const {
    std::lock_guard lock(_registrationLock);
    auto it = _bindings.find(type.Index());
    return it == _bindings.end() ? ServiceEntityCollection() : it->second;
}

std::shared_ptr<void> ServiceProviderEngine::GetService(const Platform::Type& type) {
    return GetService(type, *_rootScope);
}

std::shared_ptr<void> ServiceProviderEngine::GetService(const Platform::Type& type, ServiceProviderEngineScope& scope) {
    if (_disposed.load()) throw Platform::ObjectDisposedException("IServiceContainer");
    return Resolve(type, scope);
}

// The latest registration answers a direct request, while a collection lists them all: with A and
// then B bound to X, X gives B and IReadOnlyList<X> gives {A, B}. A direct binding of the
// collection type itself is tried first; if there is none, or it produces null, the collection is
// assembled from the element's registrations.
std::shared_ptr<void> ServiceProviderEngine::Resolve(const Platform::Type& serviceType,
                                                     ServiceProviderEngineScope& scope) {
    auto entities = FindEntities(serviceType);
    if (!entities.Empty())
        if (auto service = Produce(*entities.Last(), serviceType, scope)) return service;

    auto collection = CollectionTypes::Find(serviceType);
    if (!collection) return nullptr;
    auto elements = FindEntities(*collection->Element);
    // An abstraction without registrations gives nothing, not an empty collection.
    if (elements.Empty()) return nullptr;
    ServiceObjects items;
    items.reserve(static_cast<std::size_t>(elements.Count()));
    // The loop runs over a local copy, so a service registered while an element is constructed
    // does not join this collection. A null result is still added.
    for (int i = 0; i < elements.Count(); ++i) items.push_back(Produce(*elements.Item(i), *collection->Element, scope));
    return collection->Create(items);
}

// The call site yields the object as its implementation type, and CastTo turns it into the
// requested abstraction, so one object can serve several abstractions.
std::shared_ptr<void> ServiceProviderEngine::Produce(ServiceEntity& entity, const Platform::Type& abstraction,
                                                     ServiceProviderEngineScope& scope) {
    const ICallSite& callSite = _callSiteFactory.GetServiceCallSite(entity, scope, nullptr);
    return entity.CastTo(abstraction, callSite.Accept(_callSiteResolver, scope));
}

void ServiceProviderEngine::Dispose() {
    // The flag is set first, so a service that asks the engine for another one during its own
    // disposal gets ObjectDisposedException. A repeated call goes on to the scope, which returns
    // at once.
    _disposed.store(true);
    _rootScope->Dispose();
}

}  // namespace Vornis::Ioc
