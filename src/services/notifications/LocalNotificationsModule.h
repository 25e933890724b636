#pragma once
// Host module of the local notifications service, and its builder shorthand.
#include <functional>
#include <memory>

#include "app/IAppHost.h"
#include "services/notifications/LocalNotificationsServiceConfig.h"

namespace Wendax::LocalNotifications {

/// One asynchronous run step "LocalNotificationsService" (CommonServices layer, Main queue) that
/// builds the configuration, hands it to the configuration action once and starts the shared
/// service with it. There is no configure step.
class LocalNotificationsModule : public Vornis::IAppHostModule {
public:
    static constexpr const char* ServiceName = "LocalNotificationsService";
    using ConfigAction = std::function<void(LocalNotificationsServiceConfig&)>;

    LocalNotificationsModule(std::shared_ptr<LocalNotificationsServiceConfig> config, ConfigAction configAction);
    void AttachToAppHostBuilder(Vornis::IAppHostBuilder& builder) override;

private:
    Platform::Task<void> RunAsync(Vornis::IAppHost& host, Platform::CancellationToken token);

    std::shared_ptr<LocalNotificationsServiceConfig> _config;
    ConfigAction _configAction;
};

namespace LocalNotificationsModuleExtensions {
/// Adds a module with no configuration object and the given action (default add options).
Vornis::IAppHostBuilder& AddLocalNotifications(Vornis::IAppHostBuilder& builder,
                                               LocalNotificationsModule::ConfigAction configAction);
}  // namespace LocalNotificationsModuleExtensions

}  // namespace Wendax::LocalNotifications
