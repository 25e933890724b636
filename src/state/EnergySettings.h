#pragma once
// The settings hub's block "_energySettings": the energy switch, stock, cost, restore rate, the
// energy tutorials and the waits. No code defaults: content or remote configuration gives them.
#include <cstdint>
#include <vector>

#include "platform/data/Members.h"
#include "state/OpenRecord.h"

namespace Game {

/// What a tap on the HUD energy counter opens.
enum class EnergyCounterClickAction : std::int32_t {
    None = 0,
    OpenEnergyStore = 1,
    OpenNotEnoughEnergyPopup = 2,
};

/// One energy tutorial: "_tutorialUnlimitedEnergyMinutes" it grants, due from "_tutorialAfterLevel"
/// completed missions.
class EnergyTutorialSettings {
public:
    std::int32_t TutorialUnlimitedEnergyMinutes() const { return _tutorialUnlimitedEnergyMinutes; }
    std::int32_t TutorialAfterLevel() const { return _tutorialAfterLevel; }

    static void Describe(Platform::Members<EnergyTutorialSettings>& m);

    std::int32_t _tutorialUnlimitedEnergyMinutes = 0;
    std::int32_t _tutorialAfterLevel = 0;
};

/// Other elements pass through.
class EnergySettings : public OpenRecord<EnergySettings> {
public:
    bool IsEnergyEnabled() const { return _isEnergyEnabled; }
    std::int32_t EnergyMaxCount() const { return _energyMaxCount; }
    std::int32_t LevelEnergyCost() const { return _levelEnergyCost; }
    std::int32_t RestoreEnergyCount() const { return _restoreEnergyCount; }
    std::int32_t RestoreIntervalSeconds() const { return _restoreIntervalSeconds; }
    std::int32_t FtueFreeEnergyLevels() const { return _ftueFreeEnergyLevels; }
    std::int32_t EnergyOffersScreensAvailableAfterLevel() const { return _energyOffersScreensAvailableAfterLevel; }
    EnergyCounterClickAction OnEnergyCounterClickAction() const { return _onEnergyCounterClickAction; }
    /// Seconds.
    float RemoteTimeSynchronizationMaxWait() const { return _remoteTimeSynchronizationMaxWait; }
    /// The tutorial row at `index`, or null past the last row (or for a negative index).
    const EnergyTutorialSettings* GetEnergySettings(std::int32_t index) const;

    static void Describe(Platform::Members<EnergySettings>& m);

    bool _isEnergyEnabled = false;
    std::int32_t _energyMaxCount = 0;
    std::int32_t _levelEnergyCost = 0;
    std::int32_t _restoreEnergyCount = 0;
    std::int32_t _restoreIntervalSeconds = 0;
    std::vector<EnergyTutorialSettings> _tutorials;
    std::int32_t _ftueFreeEnergyLevels = 0;
    std::int32_t _energyOffersScreensAvailableAfterLevel = 0;
    EnergyCounterClickAction _onEnergyCounterClickAction = EnergyCounterClickAction::None;
    float _remoteTimeSynchronizationMaxWait = 0.0f;
};

}  // namespace Game

PLATFORM_EXTERN_RECORD_CODEC(Game::EnergyTutorialSettings);
PLATFORM_EXTERN_RECORD_CODEC(Game::EnergySettings);
