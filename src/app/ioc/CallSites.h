#pragma once
// The seven call-site kinds. Producers (activator, constructor, constant, factory) make the object;
// the cache wrappers (transient, scoped, singleton) decide whether and where it is kept.
#include <memory>
#include <vector>

#include "app/ioc/ConstructorInfo.h"
#include "app/ioc/ICallSite.h"
#include "app/ioc/ICallSiteVisitor.h"
#include "app/ioc/IServiceDescriptor.h"
#include "app/ioc/ImplementationInfo.h"

namespace Vornis::Ioc {

/// Calls the type's public parameterless constructor.
class ActivatorCallSite final : public ICallSite {
public:
    ActivatorCallSite(std::shared_ptr<const ImplementationInfo> implementationType, ConstructorInfo constructor)
        : _implementationType(std::move(implementationType)), _constructor(std::move(constructor)) {}
    CallSiteKind Kind() const override { return CallSiteKind::Activator; }
    std::shared_ptr<void> Accept(ICallSiteVisitor& visitor, ServiceProviderEngineScope& scope) const override;
    const Platform::Type& ImplementationType() const { return _implementationType->Type(); }
    const ConstructorInfo& Constructor() const { return _constructor; }

private:
    std::shared_ptr<const ImplementationInfo> _implementationType;
    ConstructorInfo _constructor;
};

/// Calls the chosen constructor with the services of its parameter types.
class ConstructorCallSite final : public ICallSite {
public:
    explicit ConstructorCallSite(ConstructorInfo constructorInfo) : _constructorInfo(std::move(constructorInfo)) {}
    CallSiteKind Kind() const override { return CallSiteKind::Constructor; }
    std::shared_ptr<void> Accept(ICallSiteVisitor& visitor, ServiceProviderEngineScope& scope) const override;
    const ConstructorInfo& Constructor() const { return _constructorInfo; }
    const std::vector<const Platform::Type*>& ServiceTypes() const { return _constructorInfo.ParameterTypes(); }

private:
    ConstructorInfo _constructorInfo;
};

/// A ready object (instance registrations and the container's built-in entities).
class ConstantCallSite final : public ICallSite {
public:
    explicit ConstantCallSite(std::shared_ptr<void> instance) : _instance(std::move(instance)) {}
    CallSiteKind Kind() const override { return CallSiteKind::Constant; }
    std::shared_ptr<void> Accept(ICallSiteVisitor& visitor, ServiceProviderEngineScope& scope) const override;
    const std::shared_ptr<void>& ImplementationInstance() const { return _instance; }

private:
    std::shared_ptr<void> _instance;
};

/// Calls a registered factory with the resolving scope.
class FactoryCallSite final : public ICallSite {
public:
    explicit FactoryCallSite(ServiceFactory factory) : _factory(std::move(factory)) {}
    CallSiteKind Kind() const override { return CallSiteKind::Factory; }
    std::shared_ptr<void> Accept(ICallSiteVisitor& visitor, ServiceProviderEngineScope& scope) const override;
    const ServiceFactory& ImplementationFactory() const { return _factory; }

private:
    ServiceFactory _factory;
};

/// Base of the cache wrappers: the inner producer and the implementation it makes.
class CachingCallSite : public ICallSite {
public:
    const ICallSite& CallSite() const { return *_callSite; }
    /// Used to find the object's disposal interface when the scope captures it.
    const ImplementationInfo& Implementation() const { return *_implementation; }

protected:
    CachingCallSite(std::unique_ptr<ICallSite> callSite, std::shared_ptr<const ImplementationInfo> implementation)
        : _callSite(std::move(callSite)), _implementation(std::move(implementation)) {}

private:
    std::unique_ptr<ICallSite> _callSite;
    std::shared_ptr<const ImplementationInfo> _implementation;
};

/// A new object per request.
class TransientCallSite final : public CachingCallSite {
public:
    TransientCallSite(std::unique_ptr<ICallSite> callSite, std::shared_ptr<const ImplementationInfo> implementation)
        : CachingCallSite(std::move(callSite), std::move(implementation)) {}
    CallSiteKind Kind() const override { return CallSiteKind::Transient; }
    std::shared_ptr<void> Accept(ICallSiteVisitor& visitor, ServiceProviderEngineScope& scope) const override;
};

/// One object per scope, kept under the implementation type.
class ScopedCallSite : public CachingCallSite {
public:
    ScopedCallSite(std::unique_ptr<ICallSite> callSite, std::shared_ptr<const ImplementationInfo> implementation)
        : CachingCallSite(std::move(callSite), std::move(implementation)) {}
    CallSiteKind Kind() const override { return CallSiteKind::Scope; }
    std::shared_ptr<void> Accept(ICallSiteVisitor& visitor, ServiceProviderEngineScope& scope) const override;
    const Platform::Type& CacheKey() const { return Implementation().Type(); }
};

/// One object for the container, kept in the root scope.
class SingletonCallSite final : public ScopedCallSite {
public:
    using ScopedCallSite::ScopedCallSite;
    CallSiteKind Kind() const override { return CallSiteKind::Singleton; }
    std::shared_ptr<void> Accept(ICallSiteVisitor& visitor, ServiceProviderEngineScope& scope) const override;
};

}  // namespace Vornis::Ioc
