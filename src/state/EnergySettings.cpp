/*
 * Describes the energy block and its tutorial rows under their stored names, and gives
 * bounds-checked access to those rows. The rows are a nested record, so each is read through its
 * own description.
 */
#include "state/EnergySettings.h"

namespace Game {

void EnergyTutorialSettings::Describe(Platform::Members<EnergyTutorialSettings>& m) {
    m.Field("_tutorialUnlimitedEnergyMinutes", &EnergyTutorialSettings::_tutorialUnlimitedEnergyMinutes)
        .Field("_tutorialAfterLevel", &EnergyTutorialSettings::_tutorialAfterLevel);
}

const EnergyTutorialSettings* EnergySettings::GetEnergySettings(std::int32_t index) const {
    // The sign is tested before the cast to an unsigned size. With two rows, 0 and 1 give a row,
    // while 2 and -1 give null.
    if (index < 0 || static_cast<std::size_t>(index) >= _tutorials.size()) return nullptr;
    // Points into the vector, so it must not be kept across a change of the settings.
    return &_tutorials[static_cast<std::size_t>(index)];
}

void EnergySettings::Describe(Platform::Members<EnergySettings>& m) {
    using S = EnergySettings;
    m.Field("_isEnergyEnabled", &S::_isEnergyEnabled)
        .Field("_energyMaxCount", &S::_energyMaxCount)
        .Field("_levelEnergyCost", &S::_levelEnergyCost)
        .Field("_restoreEnergyCount", &S::_restoreEnergyCount)
        .Field("_restoreIntervalSeconds", &S::_restoreIntervalSeconds)
        .Field("_tutorials", &S::_tutorials)
        .Field("_ftueFreeEnergyLevels", &S::_ftueFreeEnergyLevels)
        .Field("_energyOffersScreensAvailableAfterLevel", &S::_energyOffersScreensAvailableAfterLevel)
        .Field("_onEnergyCounterClickAction", &S::_onEnergyCounterClickAction)
        .Field("_remoteTimeSynchronizationMaxWait", &S::_remoteTimeSynchronizationMaxWait);
}

}  // namespace Game

PLATFORM_RECORD_CODEC(Game::EnergyTutorialSettings);
PLATFORM_RECORD_CODEC(Game::EnergySettings);
