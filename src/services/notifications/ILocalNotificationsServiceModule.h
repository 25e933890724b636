#pragma once
// Contract of the platform module that posts local notifications.
#include "platform/runtime/Cancellation.h"
#include "platform/runtime/Task.h"
#include "services/notifications/LocalNotification.h"
#include "services/notifications/LocalNotificationsServiceConfig.h"

namespace Wendax::LocalNotifications {

class ILocalNotificationsServiceModule {
public:
    virtual ~ILocalNotificationsServiceModule() = default;
    virtual Platform::Task<void> RunAsync(const LocalNotificationsServiceConfig& config,
                                          Platform::CancellationToken token) = 0;
    virtual void OnBackground() = 0;
    virtual void OnForeground() = 0;
    /// Posts the notification; stores the platform's id into it when it had none.
    virtual void AddNotification(LocalNotification& notification) = 0;
    /// Cancels every scheduled and every shown notification of the application.
    virtual void RemoveAllNotifications() = 0;
};

}  // namespace Wendax::LocalNotifications
