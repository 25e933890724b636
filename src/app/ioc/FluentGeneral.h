#pragma once
// The operations every fluent descriptor shares. They return the concrete descriptor (CRTP) so
// calls chain; binding needs the abstraction as a template argument, which rules out virtual
// contracts for them.
#include <utility>

#include "app/ioc/FluentDescriptorBase.h"

namespace Vornis::Ioc {

template <class Self>
class FluentGeneral : public FluentDescriptorBase {
public:
    Self& SetLifetime(ServiceLifetime lifetime) {
        _lifetime = lifetime;
        return self();
    }

    /// Makes the service findable as `Abstraction`.
    template <class Abstraction>
    Self& BindTo(ServiceBindingOptions options = ServiceBindingOptions::None) {
        _bindings.push_back(Self::template MakeBinding<Abstraction>(options));
        return self();
    }

    /// Binds to `Abstraction` and reserves it: no other service may bind to it afterwards.
    template <class Abstraction>
    Self& ExclusivelyBindTo() {
        return BindTo<Abstraction>(ServiceBindingOptions::Exclusive);
    }

    /// Lifetime Singleton, then Apply.
    void AsSingleton() {
        SetLifetime(ServiceLifetime::Singleton);
        this->Apply();
    }

protected:
    explicit FluentGeneral(IServiceContainer& container) : FluentDescriptorBase(container) {}

private:
    Self& self() { return static_cast<Self&>(*this); }
};

namespace FluentGeneralExtensions {

/// Lifetime Singleton, then commit the registration.
template <class Descriptor>
void AsSingleton(Descriptor&& descriptor) {
    std::forward<Descriptor>(descriptor).AsSingleton();
}

}  // namespace FluentGeneralExtensions
}  // namespace Vornis::Ioc
