#pragma once
// The game's reminders while it is in the background.
#include <memory>

#include "services/notifications/ILocalNotificationsGame.h"
#include "services/notifications/LocalNotificationsServiceConfig.h"

namespace Game {

/// Going to the background schedules one reminder per recycling job that will finish and one for
/// the moment the energy is full; coming back removes them all. Main thread only.
class LocalNotificationsHelper {
public:
    static constexpr const char* RecyclingTextKey = "notification_key_1";
    static constexpr const char* EnergyTextKey = "notification_key_2";
    static constexpr const char* SmallIcon = "notification_small_0";
    static constexpr const char* LargeIcon = "notification_large_0";

    /// The game while its layer exists (set by the game manager); null: there is none.
    static void SetGame(std::shared_ptr<ILocalNotificationsGame> game);

    /// The game's configuration of the service: permission asked, notifications removed at start.
    static void Configure(Wendax::LocalNotifications::LocalNotificationsServiceConfig& config);
    /// Called by the game manager on every pause and resume, before its own handling, which it
    /// never disturbs: errors are written to the engine console.
    static void OnStateChanged(bool isPause);
    /// Schedules the reminders when the game and its settings exist.
    static void OnEnterBackground();
    static void OnEnterForegroud();
    /// One reminder per recycling object in processing, at the end of its processing.
    static void TryAddRecyclingNotifications();
    /// One reminder when energy will fill up. Energy settings that restore nothing skip it with
    /// a warning on the engine console.
    static void TryAddEnergyNotifications();

    static constexpr const char* EnergySkippedWarning =
        "The energy notification is skipped: the energy settings restore no energy (RestoreEnergyCount is not "
        "positive).";
};

}  // namespace Game
