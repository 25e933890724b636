#pragma once
// Headless stand-in for the device's notification centre: channels and scheduled notifications.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/mobile/NotificationChannel.h"
#include "platform/mobile/PlatformNotification.h"

namespace Platform::Mobile {

/// Keeps what the application posted so tests can see it; nothing is ever shown. Ids the centre
/// hands out start at 1 and are never reused. Main thread only.
class NotificationCenter {
public:
    /// The channel with that id, or a channel with an empty Id when there is none.
    static NotificationChannel GetNotificationChannel(const std::string& id);
    /// Adds the channel, or updates the one with the same id. ArgumentException for an empty id.
    static void RegisterNotificationChannel(NotificationChannel channel);

    /// Schedules the notification under a new id and returns it. InvalidOperationException when
    /// the channel is not registered (the device would drop it without a word).
    static std::int32_t SendNotification(const PlatformNotification& notification, const std::string& channelId);
    /// Schedules it under the caller's id, replacing a notification that has it.
    static void SendNotificationWithExplicitId(const PlatformNotification& notification, const std::string& channelId,
                                               std::int32_t id);
    /// Cancels every scheduled notification and clears every shown one of the application.
    static void CancelAllNotifications();

    /// Scheduled notifications in posting order (a replaced one keeps its place).
    static std::vector<PostedNotification> ScheduledNotifications();
    static std::vector<NotificationChannel> Channels();
    static int CancelAllCount();
    /// No channels, nothing scheduled, ids from 1 again.
    static void Reset();
};

}  // namespace Platform::Mobile
