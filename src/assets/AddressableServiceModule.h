#pragma once
// Host module of the asset service, and its builder shorthand.
#include <functional>
#include <memory>

#include "app/IAppHost.h"
#include "assets/AddressableServiceConfig.h"

namespace Wendax::Assets {

class AddressableService;

/// Steps "AddressableService" (CommonServices layer, Main queue). Configure builds the
/// configuration, lets the action edit it and registers an AddressableService with it as the
/// exclusive singleton IAddressableService; the asynchronous run step runs that service.
class AddressableServiceModule : public Vornis::IAppHostModule {
public:
    static constexpr const char* ServiceName = "AddressableService";
    using ConfigAction = std::function<void(AddressableServiceConfig&)>;

    explicit AddressableServiceModule(ConfigAction configAction) : _configAction(std::move(configAction)) {}
    void AttachToAppHostBuilder(Vornis::IAppHostBuilder& builder) override;

private:
    void Configure(Vornis::IAppHost& host);
    Platform::Task<void> RunAsync(Vornis::IAppHost& host, Platform::CancellationToken cancellationToken);

    ConfigAction _configAction;
    std::shared_ptr<AddressableService> _service;
};

namespace AddressableServiceModuleExtensions {
/// Adds an AddressableServiceModule with the action (no module options).
Vornis::IAppHostBuilder& AddAddressableService(Vornis::IAppHostBuilder& builder,
                                               AddressableServiceModule::ConfigAction configAction);
}  // namespace AddressableServiceModuleExtensions

}  // namespace Wendax::Assets
