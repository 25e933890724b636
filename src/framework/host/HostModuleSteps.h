#pragma once
// Registrations shared by the service modules of the framework.
#include <memory>
#include <string>

#include "app/AppHostExtensions.h"
#include "app/IAppHost.h"
#include "app/ioc/ServiceContainerExtensions.h"
#include "app/ioc/ServiceFluentDescriptorExtensions.h"

namespace Wendax::HostModuleSteps {

/// True when some module already registered an implementation of I.
template <class I>
bool IsRegistered(Vornis::IAppHost& host) {
    return Vornis::Ioc::ServiceContainerExtensions::ContainsAbstraction<I>(host.ServiceContainer());
}

/// Registers a ready instance as the exclusive singleton implementation of I.
template <class I, class T>
void RegisterInstance(Vornis::IAppHost& host, std::shared_ptr<T> instance) {
    Vornis::Ioc::ServiceFluentDescriptorExtensions::CreateService<T>(host.ServiceContainer(), std::move(instance))
        .template ExclusivelyBindTo<I>()
        .AsSingleton();
}

/// Registers T, built by the container on first use, as the exclusive singleton implementation of I.
template <class I, class T>
void RegisterType(Vornis::IAppHost& host) {
    Vornis::Ioc::ServiceFluentDescriptorExtensions::CreateService<T>(host.ServiceContainer())
        .template ExclusivelyBindTo<I>()
        .AsSingleton();
}

/// Adds the backward configure step `serviceName` that registers T, built by the container, as
/// the exclusive singleton I unless another module registered I.
template <class I, class T>
void AttachFallbackType(Vornis::IAppHostBuilder& builder, const std::string& serviceName, const std::string& typeName) {
    Vornis::AppHostActionExtensions::AddServiceSteps(
        builder, serviceName, true,
        [](Vornis::IAppHost& host) {
            if (!IsRegistered<I>(host)) RegisterType<I, T>(host);
        },
        nullptr, typeName);
}

}  // namespace Wendax::HostModuleSteps
