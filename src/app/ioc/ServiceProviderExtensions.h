#pragma once
#include <memory>

#include "app/ioc/IServiceProvider.h"
#include "platform/core/Errors.h"

namespace Vornis::Ioc::ServiceProviderExtensions {

/// The service bound to T, or null when there is none (or the registration is not a T).
template <class T>
std::shared_ptr<T> GetService(IServiceProvider& provider) {
    // Resolution converts the object to the type asked for, so the pointer already is a T.
    return std::static_pointer_cast<T>(provider.GetService(Platform::Type::Of<T>()));
}

/// As GetService; throws InvalidOperationException "There is no service of type '{T}'." instead
/// of giving null.
template <class T>
std::shared_ptr<T> GetRequiredService(IServiceProvider& provider) {
    auto service = GetService<T>(provider);
    if (!service)
        throw Platform::InvalidOperationException("There is no service of type '" + Platform::TypeName<T>() + "'.");
    return service;
}

}  // namespace Vornis::Ioc::ServiceProviderExtensions
