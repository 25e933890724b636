#pragma once
#include <memory>
#include <vector>

#include "app/ioc/IServiceContainer.h"
#include "app/ioc/IServiceDescriptor.h"

namespace Vornis::Ioc {

/// The registration a fluent descriptor collects for its container; Apply commits it.
class FluentDescriptorBase : public IServiceDescriptor {
public:
    ServiceLifetime Lifetime() const override { return _lifetime; }
    std::shared_ptr<const ImplementationInfo> ImplementationType() const override { return _implementationType; }
    /// A copy of the bindings in the order added.
    std::vector<ServiceBinding> Bindings() const override { return _bindings; }
    std::shared_ptr<void> ImplementationInstance() const override { return _implementationInstance; }
    ServiceFactory ImplementationFactory() const override { return _implementationFactory; }

    /// Fills in what the registration leaves implicit (the implementation type).
    virtual void Build() = 0;
    /// Build, then AddService on the container (which throws on a conflict).
    virtual void Apply();

protected:
    explicit FluentDescriptorBase(IServiceContainer& container) : _container(&container) {}

    IServiceContainer* _container;
    std::vector<ServiceBinding> _bindings;
    ServiceLifetime _lifetime = ServiceLifetime::Singleton;
    std::shared_ptr<const ImplementationInfo> _implementationType;
    std::shared_ptr<void> _implementationInstance;
    // Never set by the fluent operations; custom descriptors provide factories.
    ServiceFactory _implementationFactory;
};

}  // namespace Vornis::Ioc
