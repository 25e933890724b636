#pragma once
#include <memory>

#include "app/ioc/ServiceFluentDescriptor.h"

namespace Vornis::Ioc::ServiceFluentDescriptorExtensions {

/// A registration whose implementation is set on the descriptor.
inline ServiceFluentDescriptor<> CreateService(IServiceContainer& container) {
    return ServiceFluentDescriptor<>(container);
}

/// A registration of T, constructed by the container.
template <class T>
ServiceFluentDescriptor<T> CreateService(IServiceContainer& container) {
    return ServiceFluentDescriptor<T>(container);
}

/// A registration of T holding a ready instance.
template <class T>
ServiceFluentDescriptor<T> CreateService(IServiceContainer& container, std::shared_ptr<T> instance) {
    ServiceFluentDescriptor<T> descriptor(container);
    descriptor.SetImplementationInstance(std::move(instance));
    return descriptor;
}

}  // namespace Vornis::Ioc::ServiceFluentDescriptorExtensions
