#pragma once
// Host module of the asset service, and its builder shorthands.
#include <functional>
#include <memory>

#include "app/IAppHost.h"
#include "assets/AddressableServiceConfig.h"

namespace Wendax::Assets {

/// Steps "AddressableService" on the CommonServices layer (Main queue). The configure step makes
/// the configuration (the module's own, or a default one), lets the action fill it, creates the
/// development or the player variant (WenGameSettings::IsDevelopmentBuild), registers it and
/// configures it; the asynchronous run step runs the registered service's start-up.
class AddressableServiceModule : public Vornis::IAppHostModule {
public:
    static constexpr const char* ServiceName = "AddressableService";
    using ConfigAction = std::function<void(AddressableServiceConfig&)>;

    /// Either may be null.
    AddressableServiceModule(std::shared_ptr<AddressableServiceConfig> config, ConfigAction configAction)
        : _config(std::move(config)), _configAction(std::move(configAction)) {}
    void AttachToAppHostBuilder(Vornis::IAppHostBuilder& builder) override;

    void Configure(Vornis::IAppHost& host);
    /// The variant of the device build: development (with the internet allowed), registered as
    /// IAddressableService and IAddressableServiceDebug, or player, as IAddressableService.
    void CreateRuntimeService(Vornis::IAppHost& host);
    /// The editor variant, registered as the development one is; only an editor build uses it.
    void CreateEditorService(Vornis::IAppHost& host);
    Platform::Task<void> RunAsync(Vornis::IAppHost& host, Platform::CancellationToken cancellationToken);

private:
    std::shared_ptr<AddressableServiceConfig> _config;
    ConfigAction _configAction;
};

namespace AddressableServiceModuleExtensions {
/// Each adds a new AddressableServiceModule (no module options) and returns the builder.
Vornis::IAppHostBuilder& AddAddressableService(Vornis::IAppHostBuilder& builder,
                                               std::shared_ptr<AddressableServiceConfig> config,
                                               AddressableServiceModule::ConfigAction configAction);
Vornis::IAppHostBuilder& AddAddressableService(Vornis::IAppHostBuilder& builder,
                                               AddressableServiceModule::ConfigAction configAction);
Vornis::IAppHostBuilder& AddAddressableService(Vornis::IAppHostBuilder& builder,
                                               std::shared_ptr<AddressableServiceConfig> config);
}  // namespace AddressableServiceModuleExtensions

}  // namespace Wendax::Assets
