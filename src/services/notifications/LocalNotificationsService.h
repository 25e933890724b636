#pragma once
// The local notifications service: schedules notifications on the device through a platform module.
#include <functional>
#include <memory>

#include "services/notifications/ILocalNotificationsServiceModule.h"

namespace Wendax::LocalNotifications {

/// One shared instance, started by its host module. Until the platform module has started,
/// notifications are dropped without a word; a module that fails to start leaves the service
/// not ready for the whole run (the host goes on). Must be owned by a shared_ptr. Main thread.
class LocalNotificationsService : public std::enable_shared_from_this<LocalNotificationsService> {
public:
    using ModuleFactory = std::function<std::shared_ptr<ILocalNotificationsServiceModule>()>;

    /// The shared service, created on first use.
    static LocalNotificationsService& Instance();
    static std::shared_ptr<LocalNotificationsService> SharedInstance();
    /// Tests: the next Instance is a fresh service (also done by Vornis::AppHost::ResetForTests).
    static void ResetForTests();

    /// `createModule` builds the platform module at start; by default the Android one.
    explicit LocalNotificationsService(ModuleFactory createModule = {});

    /// Starts the platform module, then (when it started) watches pause and resume through a
    /// "LocalNotificationsEventsHandler" object under the host's scene object, runs the
    /// foreground hooks and, when configured, removes every notification. A failed start is
    /// logged as "Failed to run LocalNotificationsService.\n{error}"; only cancellation is raised.
    Platform::Task<void> RunAsync(LocalNotificationsServiceConfig config, Platform::CancellationToken token);

    bool IsReady() const { return _isReady; }
    void AddNotification(LocalNotification& notification);
    void RemoveAllNotifications();
    void OnBackground();
    void OnForeground();

    static constexpr const char* RunFailedMessage = "Failed to run LocalNotificationsService.";

private:
    void CreateEventsHandler();

    ModuleFactory _createModule;
    std::shared_ptr<ILocalNotificationsServiceModule> _module;
    std::function<void()> _enterForegroud;
    std::function<void()> _enterBackground;
    bool _isReady = false;
};

}  // namespace Wendax::LocalNotifications
