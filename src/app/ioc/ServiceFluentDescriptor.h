#pragma once
// Fluent registration. ServiceFluentDescriptor<T> registers the implementation T (constructed by
// the container, or a given instance); ServiceFluentDescriptor<> leaves the implementation to be
// set. Example:
//   CreateService<Shop>(container).WithConstructor<IWallet, IInbox>().ExclusivelyBindTo<IShop>().AsSingleton();
#include <memory>
#include <type_traits>

#include "app/ioc/FluentGeneral.h"

namespace Vornis::Ioc {

/// Registration of the implementation type T.
template <class T = void>
class ServiceFluentDescriptor final : public FluentGeneral<ServiceFluentDescriptor<T>> {
public:
    explicit ServiceFluentDescriptor(IServiceContainer& container)
        : FluentGeneral<ServiceFluentDescriptor<T>>(container), _implementation(ImplementationInfo::Of<T>()) {}

    /// Registers this object instead of constructing one (never disposed by the container).
    ServiceFluentDescriptor& SetImplementationInstance(std::shared_ptr<T> instance) {
        this->_implementationInstance = std::move(instance);
        return *this;
    }

    /// Declares the public constructor `T(std::shared_ptr<Args>...)`. Without any declaration a
    /// default-constructible T is built with its parameterless constructor; with several the
    /// container takes the longest whose services are all registered.
    template <class... Args>
    ServiceFluentDescriptor& WithConstructor() {
        _implementation.AddConstructor(ConstructorInfo::Of<T, Args...>());
        return *this;
    }

    void Build() override { this->_implementationType = std::make_shared<const ImplementationInfo>(_implementation); }

private:
    friend class FluentGeneral<ServiceFluentDescriptor<T>>;

    template <class Abstraction>
    static ServiceBinding MakeBinding(ServiceBindingOptions options) {
        return ServiceBinding::Of<T, Abstraction>(options);
    }

    ImplementationInfo _implementation;
};

/// Registration whose implementation is set separately: a type, or an instance whose type
/// (the static type it is given as) becomes the implementation type.
template <>
class ServiceFluentDescriptor<void> final : public FluentGeneral<ServiceFluentDescriptor<void>> {
public:
    explicit ServiceFluentDescriptor(IServiceContainer& container) : FluentGeneral(container) {}

    ServiceFluentDescriptor& SetImplementationType(ImplementationInfo implementationType);

    template <class T>
    ServiceFluentDescriptor& SetImplementationType() {
        return SetImplementationType(ImplementationInfo::Of<T>());
    }

    template <class T>
    ServiceFluentDescriptor& SetImplementationInstance(std::shared_ptr<T> instance) {
        _instanceType = instance ? std::make_shared<const ImplementationInfo>(ImplementationInfo::Of<T>()) : nullptr;
        _implementationInstance = std::move(instance);
        return *this;
    }

    void Build() override;

private:
    friend class FluentGeneral<ServiceFluentDescriptor<void>>;

    // The implementation may be set after the binding, so the conversion is found at run time.
    template <class Abstraction>
    static ServiceBinding MakeBinding(ServiceBindingOptions options) {
        return ServiceBinding::Dynamic<Abstraction>(options);
    }

    std::shared_ptr<const ImplementationInfo> _instanceType;
};

}  // namespace Vornis::Ioc
