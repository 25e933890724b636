/*
 * Passes the application's pause and resume on to the service, which is locked for the whole call
 * and skipped once destroyed.
 */
#include "services/notifications/LocalNotificationsEventsHandler.h"

#include "services/notifications/LocalNotificationsService.h"

namespace Wendax::LocalNotifications {

void LocalNotificationsEventsHandler::OnApplicationPause(bool paused) {
    auto service = _service.lock();
    if (!service) return;
    if (paused)
        service->OnBackground();
    else
        service->OnForeground();
}

}  // namespace Wendax::LocalNotifications
