#pragma once
// Base of the host modules that build one service from a configuration and start it.
#include <functional>
#include <memory>
#include <string>

#include "app/HostModuleSteps.h"
#include "app/IAppHost.h"

namespace Vornis {

/// A module registering TService as the exclusive singleton TInterface in its configure step and
/// starting it in its run step, both named after the service. A fallback module works on the
/// backward queue and steps aside (its run step too) when another module registered TInterface.
/// Without a configuration the configure step makes a TDefaultConfig. The steps show as
/// "<TypeFullName>.Configure" and ".Run" ("ConfigureFallback", "RunFallback" for a fallback).
/// The host keeps modules alive while their steps can run.
template <class TInterface, class TService, class TConfig, class TDefaultConfig = TConfig>
class ConfiguredServiceModule : public IAppHostModule {
public:
    using ConfigAction = std::function<void(TConfig&)>;

    void AttachToAppHostBuilder(IAppHostBuilder& builder) override {
        HostModuleSteps::ModuleSteps(
            builder, {.ServiceName = _serviceName, .TypeName = TypeFullName(), .IsFallback = _isFallback})
            .Configure([this](IAppHost& host) { Configure(host); })
            .Run([this](IAppHost& host) { Run(host); });
    }

    bool IsFallback() const { return _isFallback; }
    /// The service this module registered; null before its configure step or when it stepped aside.
    const std::shared_ptr<TService>& Service() const { return _service; }

protected:
    ConfiguredServiceModule(std::string serviceName, std::shared_ptr<TConfig> config, ConfigAction configAction,
                            bool isFallback)
        : _serviceName(std::move(serviceName)),
          _config(std::move(config)),
          _configAction(std::move(configAction)),
          _isFallback(isFallback) {}

    /// The object to register (a new one, or the service's process-wide instance).
    virtual std::shared_ptr<TService> CreateService() = 0;
    virtual void RunService(IAppHost& host, TService& service, TConfig& config) = 0;
    /// The configuration the run step starts the service with; set from the configure step on.
    const std::shared_ptr<TConfig>& Config() const { return _config; }

private:
    void Configure(IAppHost& host) {
        if (_isFallback && HostModuleSteps::IsRegistered<TInterface>(host)) return;
        if (!_config) _config = std::make_shared<TDefaultConfig>();
        if (_configAction) _configAction(*_config);
        _service = CreateService();
        HostModuleSteps::RegisterInstance<TInterface>(host, _service);
    }

    void Run(IAppHost& host) {
        if (_service) RunService(host, *_service, *_config);
    }

    std::string _serviceName;
    std::shared_ptr<TService> _service;
    std::shared_ptr<TConfig> _config;
    ConfigAction _configAction;
    bool _isFallback;
};

}  // namespace Vornis
