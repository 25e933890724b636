/*
 * Ties each energy member to its stored element name through one chained description, from which
 * the codec at the end is defined. The strings are the save format: changing one would leave the
 * value in existing saves unmatched.
 */
#include "state/EnergySaveData.h"

namespace Game {

void EnergySaveData::Describe(Platform::Members<EnergySaveData>& m) {
    using E = EnergySaveData;
    m.Field("EnergyCount", &E::EnergyCount)
        .Field("UnlimitedTimeEnded", &E::UnlimitedTimeEnded)
        .Field("EnergyChangedTimeRemote", &E::EnergyChangedTimeRemote)
        .Field("LastRemoteAttemptTime", &E::LastRemoteAttemptTime)
        .Field("EnergyChangedTimeLocal", &E::EnergyChangedTimeLocal)
        .Field("FreeUnlimitedEnergyCount", &E::FreeUnlimitedEnergyCount)
        .Field("IsNewGameEnergyAdded", &E::IsNewGameEnergyAdded)
        .Field("ActiveEnergyIAPOffer", &E::ActiveEnergyIAPOffer)
        .Field("LastSynchronizationResult", &E::LastSynchronizationResult);
}

}  // namespace Game

PLATFORM_RECORD_CODEC(Game::EnergySaveData);
