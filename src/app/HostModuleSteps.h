#pragma once
// Registrations shared by the host modules of services.
#include <memory>
#include <string>

#include "app/AppHostExtensions.h"
#include "app/IAppHost.h"
#include "app/ioc/ServiceContainerExtensions.h"
#include "app/ioc/ServiceFluentDescriptorExtensions.h"

namespace Vornis::HostModuleSteps {

/// True when some module already registered an implementation of I.
template <class I>
bool IsRegistered(IAppHost& host) {
    return Ioc::ServiceContainerExtensions::ContainsAbstraction<I>(host.ServiceContainer());
}

/// Registers a ready instance as the exclusive singleton implementation of I.
template <class I, class T>
void RegisterInstance(IAppHost& host, std::shared_ptr<T> instance) {
    Ioc::ServiceFluentDescriptorExtensions::CreateService<T>(host.ServiceContainer(), std::move(instance))
        .template ExclusivelyBindTo<I>()
        .AsSingleton();
}

/// Registers T, built by the container on first use, as the exclusive singleton implementation of I.
template <class I, class T>
void RegisterType(IAppHost& host) {
    Ioc::ServiceFluentDescriptorExtensions::CreateService<T>(host.ServiceContainer())
        .template ExclusivelyBindTo<I>()
        .AsSingleton();
}

/// Adds the backward configure step `serviceName` that registers T, built by the container, as
/// the exclusive singleton I unless another module registered I.
template <class I, class T>
void AttachFallbackType(IAppHostBuilder& builder, const std::string& serviceName, const std::string& typeName) {
    AppHostActionExtensions::AddServiceSteps(
        builder, serviceName, true,
        [](IAppHost& host) {
            if (!IsRegistered<I>(host)) RegisterType<I, T>(host);
        },
        nullptr, typeName);
}

}  // namespace Vornis::HostModuleSteps
