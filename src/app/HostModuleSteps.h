#pragma once
// The steps every host module adds, and the registrations its steps make.
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "app/AppHostExtensions.h"
#include "app/IAppHost.h"
#include "app/ioc/ServiceContainerExtensions.h"
#include "app/ioc/ServiceFluentDescriptorExtensions.h"

namespace Vornis::HostModuleSteps {

/// What one module's steps share.
struct ModuleOptions {
    /// Every step's service name: the module's start-up timer.
    std::string ServiceName;
    /// The module's full type name; a step shows as "<TypeName>.<function>".
    std::string TypeName;
    AppHostLayer Layer = AppHostLayer::CommonServices;
    /// A fallback's steps go on the backward queue, after every main step of their layer, so a
    /// regular module registering the same service always wins; "Fallback" ends their names.
    bool IsFallback = false;
};

/// Adds one module's steps to a builder; the calls chain. Each step takes a synchronous
/// function of the host or an asynchronous one of the host and the token.
class ModuleSteps {
public:
    ModuleSteps(IAppHostBuilder& builder, ModuleOptions options);

    /// `function` names the step: "<TypeName>.<function>", then "Fallback" for a fallback module.
    template <class F>
    ModuleSteps& Configure(F&& f, std::string_view function = "Configure") {
        AddStep(*_builder, Options(AppHostStep::Configure, function), std::forward<F>(f));
        return *this;
    }
    template <class F>
    ModuleSteps& Run(F&& f, std::string_view function = "Run") {
        AddStep(*_builder, Options(AppHostStep::Run, function), std::forward<F>(f));
        return *this;
    }

    /// The same module's steps on another layer.
    ModuleSteps OnLayer(AppHostLayer layer) const;
    /// The same module's steps on another queue; their names stay as they are.
    ModuleSteps OnQueue(AppHostQueue queue) const;

private:
    AppHostStepOptions Options(AppHostStep step, std::string_view function) const;

    IAppHostBuilder* _builder;
    std::string _serviceName;
    std::string _typeName;
    std::string _suffix;
    AppHostLayer _layer;
    AppHostQueue _queue;
};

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

/// A fallback module's one step, the backward configure step "<typeName>.ConfigureFallback":
/// registers T, built by the container, as the exclusive singleton I unless another module
/// registered I.
template <class I, class T>
void AttachFallbackType(IAppHostBuilder& builder, const std::string& serviceName, const std::string& typeName) {
    ModuleSteps(builder, {.ServiceName = serviceName, .TypeName = typeName, .IsFallback = true})
        .Configure([](IAppHost& host) {
            if (!IsRegistered<I>(host)) RegisterType<I, T>(host);
        });
}

}  // namespace Vornis::HostModuleSteps
