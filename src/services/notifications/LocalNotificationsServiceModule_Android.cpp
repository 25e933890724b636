/*
 * Maps the service's notifications onto Android's notification centre. RunAsync makes sure the
 * channel exists, which has to come before posting because AddNotification sends to that channel.
 */
#include "services/notifications/LocalNotificationsServiceModule_Android.h"

#include "platform/mobile/NotificationCenter.h"

namespace Wendax::LocalNotifications {

using Platform::Mobile::NotificationCenter;

Platform::Task<void> LocalNotificationsServiceModule_Android::RunAsync(const LocalNotificationsServiceConfig&,
                                                                       Platform::CancellationToken) {
    if (NotificationCenter::GetNotificationChannel(ChannelId).Id.empty())
        NotificationCenter::RegisterNotificationChannel(
            {ChannelId, ChannelName, ChannelDescription, Platform::Mobile::Importance::Default});
    // This is no coroutine: the work is done before it returns, and an error leaves the call
    // itself, not the task.
    return Platform::CompletedTask();
}

void LocalNotificationsServiceModule_Android::AddNotification(LocalNotification& notification) {
    Platform::Mobile::PlatformNotification posted;
    posted.Title = notification.Title;
    posted.Text = notification.Text;
    // The platform wants UTC ticks: a local 14:00 at UTC+2 is sent as 12:00.
    posted.FireTimeUtcTicks = notification.FireTime.ToUniversalTime().Ticks();
    posted.ShouldAutoCancel = true;
    posted.SmallIcon = notification.SmallIconId;
    posted.LargeIcon = notification.LargeIconId;
    posted.Number = notification.BadgeNumber;
    // Storing the returned id means that posting the same object again takes the first branch and
    // replaces the earlier notification.
    if (notification.Id)
        NotificationCenter::SendNotificationWithExplicitId(posted, ChannelId, *notification.Id);
    else
        notification.Id = NotificationCenter::SendNotification(posted, ChannelId);
}

void LocalNotificationsServiceModule_Android::RemoveAllNotifications() { NotificationCenter::CancelAllNotifications(); }

}  // namespace Wendax::LocalNotifications
