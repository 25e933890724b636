/*
 * Settles the implementation type at build time: a type set explicitly wins over the one recorded
 * with the instance.
 */
#include "app/ioc/ServiceFluentDescriptor.h"

namespace Vornis::Ioc {

ServiceFluentDescriptor<void>& ServiceFluentDescriptor<void>::SetImplementationType(
    ImplementationInfo implementationType) {
    _implementationType = std::make_shared<const ImplementationInfo>(std::move(implementationType));
    return *this;
}

void ServiceFluentDescriptor<void>::Build() {
    // With neither a type nor an instance it stays null, and ServiceProviderEngine::AddService
    // throws.
    if (!_implementationType && _implementationInstance) _implementationType = _instanceType;
}

}  // namespace Vornis::Ioc
