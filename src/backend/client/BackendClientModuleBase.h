#pragma once
// The host module pattern every backend client shares: the configure step registers the client
// type, the run step completes the configuration and runs the client.
#include <functional>
#include <memory>
#include <string>

#include "app/HostModuleSteps.h"
#include "app/IAppHost.h"
#include "app/ioc/ServiceFluentDescriptorExtensions.h"
#include "app/ioc/ServiceProviderExtensions.h"
#include "platform/runtime/Cancellation.h"
#include "platform/runtime/Task.h"

namespace Galvora {

/// Two steps on the CommonServices layer, main queue, under ServiceName (empty: not timed):
/// configure registers TClient, built by the container with its parameterless constructor, as
/// the exclusive singleton of itself and of each of Abstractions; run makes a default TConfig
/// when the module holds none, lets the action (once) edit it — the very object a caller handed
/// in — resolves the client (the container's missing-service failure without one) and returns
/// the task of TClient::RunAsync(config, token).
template <class TClient, class TConfig, class... Abstractions>
class BackendClientModuleBase : public Vornis::IAppHostModule {
public:
    using ConfigAction = std::function<void(TConfig&)>;

    BackendClientModuleBase(std::shared_ptr<TConfig> config, ConfigAction configAction)
        : _config(std::move(config)), _configAction(std::move(configAction)) {}

    void AttachToAppHostBuilder(Vornis::IAppHostBuilder& builder) override {
        Vornis::HostModuleSteps::ModuleSteps(builder, {.ServiceName = ServiceName(), .TypeName = TypeFullName()})
            .Configure([](Vornis::IAppHost& host) { Register(host); })
            .Run([this](Vornis::IAppHost& host, Platform::CancellationToken token) { return RunAsync(host, token); },
                 "RunAsync");
    }

    /// The configuration the run step used or will use; null until then without one given.
    const std::shared_ptr<TConfig>& Config() const { return _config; }

protected:
    virtual std::string ServiceName() const = 0;

private:
    static void Register(Vornis::IAppHost& host) {
        auto descriptor = Vornis::Ioc::ServiceFluentDescriptorExtensions::CreateService<TClient>(host.ServiceContainer());
        descriptor.template ExclusivelyBindTo<TClient>();
        (descriptor.template ExclusivelyBindTo<Abstractions>(), ...);
        descriptor.AsSingleton();
    }

    Platform::Task<void> RunAsync(Vornis::IAppHost& host, Platform::CancellationToken token) {
        if (!_config) _config = std::make_shared<TConfig>();
        if (_configAction) _configAction(*_config);
        auto client = Vornis::Ioc::ServiceProviderExtensions::GetRequiredService<TClient>(host.ServiceContainer());
        return client->RunAsync(_config, token);
    }

    std::shared_ptr<TConfig> _config;
    ConfigAction _configAction;
};

}  // namespace Galvora
