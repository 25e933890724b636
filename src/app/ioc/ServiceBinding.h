#pragma once
// One abstraction a service can be found under, and how a pointer to the implementation becomes
// a pointer to that abstraction (the base subobject, which may sit at another address).
#include <memory>
#include <type_traits>

#include "app/ioc/ImplementationInfo.h"
#include "app/ioc/ServiceBindingOptions.h"
#include "platform/core/Type.h"

namespace Vornis::Ioc {

class ServiceBinding {
public:
    /// Converts an implementation pointer to the abstraction; null when it is not one.
    using CastFunction = void* (*)(void* implementation, const ImplementationInfo& info);

    ServiceBinding(const Platform::Type& type, ServiceBindingOptions options, CastFunction cast)
        : _type(&type), _options(options), _cast(cast) {}

    /// Binding of `Implementation` to its base `Abstraction`, converted at compile time.
    template <class Implementation, class Abstraction>
    static ServiceBinding Of(ServiceBindingOptions options = ServiceBindingOptions::None) {
        static_assert(std::is_convertible_v<Implementation*, Abstraction*>,
                      "the implementation does not derive (publicly, unambiguously) from the abstraction");
        return ServiceBinding(Platform::Type::Of<Abstraction>(), options, &StaticCast<Implementation, Abstraction>);
    }

    /// Binding to `Abstraction` for an implementation known only at run time; an implementation
    /// that does not derive from it resolves to nothing.
    template <class Abstraction>
    static ServiceBinding Dynamic(ServiceBindingOptions options = ServiceBindingOptions::None) {
        return ServiceBinding(Platform::Type::Of<Abstraction>(), options, &DynamicCast<Abstraction>);
    }

    /// Binding of a type to itself.
    static ServiceBinding Identity(const Platform::Type& type,
                                   ServiceBindingOptions options = ServiceBindingOptions::None) {
        return ServiceBinding(type, options, &SamePointer);
    }

    /// The abstraction.
    const Platform::Type& Type() const { return *_type; }
    ServiceBindingOptions Options() const { return _options; }
    /// `implementation` as the abstraction, sharing its ownership; null when it is not one.
    std::shared_ptr<void> Cast(const std::shared_ptr<void>& implementation, const ImplementationInfo& info) const;

private:
    template <class Implementation, class Abstraction>
    static void* StaticCast(void* implementation, const ImplementationInfo&) {
        return static_cast<Abstraction*>(static_cast<Implementation*>(implementation));
    }

    template <class Abstraction>
    static void* DynamicCast(void* implementation, const ImplementationInfo& info) {
        try {
            info.ThrowPointer(implementation);
        } catch (Abstraction* abstraction) {
            return abstraction;
        } catch (...) {
        }
        return nullptr;
    }

    static void* SamePointer(void* implementation, const ImplementationInfo&) { return implementation; }

    const Platform::Type* _type;
    ServiceBindingOptions _options;
    CastFunction _cast;
};

}  // namespace Vornis::Ioc
