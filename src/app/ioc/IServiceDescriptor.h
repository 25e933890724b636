#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "app/ioc/ImplementationInfo.h"
#include "app/ioc/ServiceBinding.h"
#include "app/ioc/ServiceLifetime.h"

namespace Vornis::Ioc {

class IServiceProvider;

/// Makes a service object (pointing at the implementation type) from the resolving scope.
using ServiceFactory = std::function<std::shared_ptr<void>(IServiceProvider& provider)>;

/// What a registration reads.
class IServiceDescriptor {
public:
    virtual ~IServiceDescriptor() = default;
    virtual ServiceLifetime Lifetime() const = 0;
    /// The implementation type, or null when none was set.
    virtual std::shared_ptr<const ImplementationInfo> ImplementationType() const = 0;
    virtual std::vector<ServiceBinding> Bindings() const = 0;
    /// A ready object pointing at the implementation type, or null.
    virtual std::shared_ptr<void> ImplementationInstance() const = 0;
    virtual ServiceFactory ImplementationFactory() const = 0;
};

}  // namespace Vornis::Ioc
