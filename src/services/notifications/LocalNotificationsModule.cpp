/*
 * Connects the notifications service to the application host. Attaching registers one run step;
 * when the host runs it, the configuration is created if absent, adjusted by the caller's action
 * and passed to the shared service.
 */
#include "services/notifications/LocalNotificationsModule.h"

#include "app/HostModuleSteps.h"
#include "services/notifications/LocalNotificationsService.h"

namespace Wendax::LocalNotifications {

LocalNotificationsModule::LocalNotificationsModule(std::shared_ptr<LocalNotificationsServiceConfig> config,
                                                   ConfigAction configAction)
    : _config(std::move(config)), _configAction(std::move(configAction)) {}

void LocalNotificationsModule::AttachToAppHostBuilder(Vornis::IAppHostBuilder& builder) {
    // The step captures this module by plain pointer, so the module must stay alive until the step
    // has run.
    Vornis::HostModuleSteps::ModuleSteps(builder, {.ServiceName = ServiceName, .TypeName = TypeFullName()})
        .Run([this](Vornis::IAppHost& host, Platform::CancellationToken token) { return RunAsync(host, token); },
             "RunAsync");
}

Platform::Task<void> LocalNotificationsModule::RunAsync(Vornis::IAppHost&, Platform::CancellationToken token) {
    if (!_config) _config = std::make_shared<LocalNotificationsServiceConfig>();
    if (_configAction) {
        // Moved out and cleared before the call, so the action runs at most once, even if it
        // throws or the step is run again.
        auto action = std::move(_configAction);
        _configAction = nullptr;
        action(*_config);
    }
    // The service takes the configuration by value; later changes to _config do not reach it.
    return LocalNotificationsService::SharedInstance()->RunAsync(*_config, token);
}

namespace LocalNotificationsModuleExtensions {

Vornis::IAppHostBuilder& AddLocalNotifications(Vornis::IAppHostBuilder& builder,
                                               LocalNotificationsModule::ConfigAction configAction) {
    return builder.AddModule(std::make_shared<LocalNotificationsModule>(nullptr, std::move(configAction)));
}

}  // namespace LocalNotificationsModuleExtensions
}  // namespace Wendax::LocalNotifications
