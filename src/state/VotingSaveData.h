#pragma once
// The player save's element "VotingSaveData": design voting. What it does not declare is kept as it
// was read (see OpenRecord).
#include <cstdint>

#include "state/OpenRecord.h"

namespace Game {

/// The global cycle count starts at 1.
class VotingSaveData : public OpenRecord<VotingSaveData> {
public:
    std::int32_t GlobalCyclesCount = 1;

    static void Describe(Platform::Members<VotingSaveData>& m);
};

}  // namespace Game

PLATFORM_EXTERN_RECORD_CODEC(Game::VotingSaveData);
