#pragma once
// The player save's element "EnergySaveData": the player's energy, its restore interval and its
// unlimited periods. Times are ticks of 100 ns since 0001-01-01 UTC. Other elements pass through.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/data/Members.h"
#include "state/OpenRecord.h"

namespace Game {

class EnergySaveData : public OpenRecord<EnergySaveData> {
public:
    /// Never taken below zero by spending; rewards may take it above the maximum.
    std::int32_t EnergyCount = 0;
    /// Energy is unlimited while the clock is strictly before it.
    std::int64_t UnlimitedTimeEnded = 0;
    /// Start of the running restore interval, written only while the clock is synchronized.
    std::int64_t EnergyChangedTimeRemote = 0;
    std::int64_t LastRemoteAttemptTime = 0;
    /// Start of the running restore interval on the clock's current time, synchronized or not.
    std::int64_t EnergyChangedTimeLocal = 0;
    /// Energy tutorials already shown: the index of the next tutorial row.
    std::int32_t FreeUnlimitedEnergyCount = 0;
    bool IsNewGameEnergyAdded = false;
    /// "free", or "vip<hours>" of the last unlimited grant until it ends; null until the first fill.
    std::optional<std::string> ActiveEnergyIAPOffer;
    bool LastSynchronizationResult = true;

    static void Describe(Platform::Members<EnergySaveData>& m);
};

}  // namespace Game

PLATFORM_EXTERN_RECORD_CODEC(Game::EnergySaveData);
