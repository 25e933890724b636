/*
 * Describes the two reminder switches to the record codec by name; both start as false, so
 * reminders stay off until settings enable them.
 */
#include "services/notifications/LocalNotificationsSettings.h"

#include "platform/data/Members.h"

namespace Game {

void LocalNotificationsSettings::Describe(Platform::Members<LocalNotificationsSettings>& m) {
    m.Field("IsRecyclingNotificationsEnabled", &LocalNotificationsSettings::IsRecyclingNotificationsEnabled)
        .Field("IsEnergyNotificationsEnabled", &LocalNotificationsSettings::IsEnergyNotificationsEnabled);
}

}  // namespace Game

PLATFORM_RECORD_CODEC(Game::LocalNotificationsSettings);
