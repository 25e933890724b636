#pragma once
// What the game's reminders read of the game's state.
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/data/DateTime.h"
#include "services/notifications/LocalNotificationsSettings.h"

namespace Game {

/// The game layer's view for the reminders: the settings hub's switches, the recycling objects
/// of the recycling controller and the energy controller with its settings and save. The game
/// manager implements it while the game layer exists.
class ILocalNotificationsGame {
public:
    enum class RecyclingObjectState : std::int32_t {
        None = 0,
        Loading = 1,
        Processing = 2,
        ReadyToClaim = 3,
        Locked = 4
    };

    struct RecyclingObject {
        RecyclingObjectState State = RecyclingObjectState::None;
        /// UTC time processing started.
        Platform::DateTime RecyclingStartTime;
        /// Seconds.
        std::int32_t RecyclingDuration = 0;
    };

    struct Energy {
        bool IsEnergyEnabled = false;
        bool IsUnlimited = false;
        std::int32_t EnergyCount = 0;
        std::int32_t MaxEnergy = 0;
        /// Energy settings: units restored per step, and seconds per step.
        std::int32_t RestoreEnergyCount = 0;
        std::int32_t RestoreIntervalSeconds = 0;
        /// Energy save: ticks of the corrected UTC time of the last energy change.
        std::int64_t EnergyChangedTimeLocal = 0;
    };

    virtual ~ILocalNotificationsGame() = default;
    /// The settings hub's block; null when there is no settings hub.
    virtual const LocalNotificationsSettings* Settings() const = 0;
    /// The recycling controller's objects in its order; none without a recycling controller.
    virtual std::optional<std::vector<RecyclingObject>> GetRecyclingObjects() const = 0;
    /// None without an energy controller.
    virtual std::optional<Energy> GetEnergy() const = 0;
};

}  // namespace Game
