#pragma once
// The Android notifications module: one channel "default" of the device's notification centre.
#include "services/notifications/ILocalNotificationsServiceModule.h"

namespace Wendax::LocalNotifications {

/// Registers the channel when missing; asks for no permission. Notifications cancel on tap.
class LocalNotificationsServiceModule_Android : public ILocalNotificationsServiceModule {
public:
    static constexpr const char* ChannelId = "default";
    static constexpr const char* ChannelName = "Default Channel";
    static constexpr const char* ChannelDescription = "Generic notifications";

    Platform::Task<void> RunAsync(const LocalNotificationsServiceConfig& config,
                                  Platform::CancellationToken token) override;
    void OnBackground() override {}
    void OnForeground() override {}
    void AddNotification(LocalNotification& notification) override;
    void RemoveAllNotifications() override;
};

}  // namespace Wendax::LocalNotifications
