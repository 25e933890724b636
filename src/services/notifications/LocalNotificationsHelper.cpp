/*
 * Turns the game's state into reminders when the application pauses and cancels them when it
 * resumes. OnStateChanged picks the direction; on pause, the recycling and energy steps read the
 * current game, work out when each wait ends and hand a notification to the shared service. The
 * game sits in one static slot that SetGame fills, and without it or its settings nothing is
 * scheduled.
 */
#include "services/notifications/LocalNotificationsHelper.h"

#include "platform/core/Console.h"
#include "platform/core/ProcessState.h"
#include "services/localization/LocalizationService.h"
#include "services/notifications/LocalNotificationsService.h"

namespace Game {
namespace {

using Wendax::LocalNotifications::LocalNotification;

std::shared_ptr<ILocalNotificationsGame>& CurrentGame() {
    static std::shared_ptr<ILocalNotificationsGame> game;
    // Registered once, on the first call; the callback empties the slot, so the static does not
    // keep a game alive past the reset.
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Services,
                                                          [] { CurrentGame().reset(); });
    return game;
}

/// The settings block when the game and its settings hub both exist.
const LocalNotificationsSettings* Settings() {
    const auto& game = CurrentGame();
    return game ? game->Settings() : nullptr;
}

// The id is left empty so that the platform picks one and several reminders can stand side by
// side. The id written back is lost with the local variable, which is why the reminders are later
// cancelled all together.
void Post(const char* textKey, Platform::DateTime fireTime) {
    LocalNotification notification;
    notification.Text = Wendax::Localization::LocalizationService::Instance().GetLocalizedString(textKey);
    notification.SmallIconId = LocalNotificationsHelper::SmallIcon;
    notification.LargeIconId = LocalNotificationsHelper::LargeIcon;
    notification.FireTime = fireTime;
    Wendax::LocalNotifications::LocalNotificationsService::Instance().AddNotification(notification);
}

}  // namespace

void LocalNotificationsHelper::SetGame(std::shared_ptr<ILocalNotificationsGame> game) {
    CurrentGame() = std::move(game);
}

void LocalNotificationsHelper::Configure(Wendax::LocalNotifications::LocalNotificationsServiceConfig& config) {
    config.RequestPermissionOnStart = true;
    config.RemoveAllNotificationsOnStart = true;
}

void LocalNotificationsHelper::OnStateChanged(bool isPause) {
    Platform::Console::Guarded([isPause] {
        if (isPause)
            OnEnterBackground();
        else
            OnEnterForegroud();
    });
}

void LocalNotificationsHelper::OnEnterBackground() {
    if (!Settings()) return;
    TryAddRecyclingNotifications();
    TryAddEnergyNotifications();
}

// Needs no game or settings, so reminders go away even if the game was dropped meanwhile. It
// cancels the application's other notifications too.
void LocalNotificationsHelper::OnEnterForegroud() {
    Wendax::LocalNotifications::LocalNotificationsService::Instance().RemoveAllNotifications();
}

void LocalNotificationsHelper::TryAddRecyclingNotifications() {
    const auto* settings = Settings();
    if (!settings || !settings->IsRecyclingNotificationsEnabled) return;
    auto objects = CurrentGame()->GetRecyclingObjects();
    if (!objects) return;
    for (const auto& object : *objects) {
        if (object.State != ILocalNotificationsGame::RecyclingObjectState::Processing) continue;
        // A job started at 12:00:00 with a duration of 90 is announced at 12:01:30.
        Post(RecyclingTextKey, object.RecyclingStartTime.AddSeconds(object.RecyclingDuration));
    }
}

void LocalNotificationsHelper::TryAddEnergyNotifications() {
    const auto* settings = Settings();
    if (!settings || !settings->IsEnergyNotificationsEnabled) return;
    auto energy = CurrentGame()->GetEnergy();
    // Past this line EnergyCount is below MaxEnergy, so the wait computed below is positive.
    if (!energy || !energy->IsEnergyEnabled || energy->IsUnlimited || energy->EnergyCount >= energy->MaxEnergy) return;
    // Remote settings can say 0: the division would put the reminder at an infinite time.
    if (energy->RestoreEnergyCount <= 0) {
        Platform::Console::LogWarning(EnergySkippedWarning);
        return;
    }
    // 32-bit floats, as the energy controller computes it: fractions of a restore step count.
    const float secondsToFull = static_cast<float>(energy->MaxEnergy - energy->EnergyCount) /
                                static_cast<float>(energy->RestoreEnergyCount) *
                                static_cast<float>(energy->RestoreIntervalSeconds);
    const Platform::DateTime changed(energy->EnergyChangedTimeLocal, Platform::DateTimeKind::Utc);
    // With 3 of 10 energy and 2 restored every 60 seconds, the wait is 7 / 2 * 60 = 210 seconds;
    // counting whole steps would give 240.
    Post(EnergyTextKey, changed.AddSeconds(secondsToFull).ToLocalTime());
}

}  // namespace Game
