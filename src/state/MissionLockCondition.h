#pragma once
// An unlock test on the completed-missions count, as game events and store offers carry it.
#include <cstdint>

#include "platform/data/RecordCodec.h"

namespace Game {

/// Relations of a count to a threshold, as flags.
enum class CompareType : std::uint8_t { None = 0, Less = 1, Equal = 2, Greater = 4 };

constexpr CompareType operator|(CompareType a, CompareType b) {
    return static_cast<CompareType>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
constexpr CompareType operator&(CompareType a, CompareType b) {
    return static_cast<CompareType>(static_cast<std::uint8_t>(a) & static_cast<std::uint8_t>(b));
}

/// Elements "_compareType" and "_completedMissions".
class MissionLockCondition {
public:
    MissionLockCondition() = default;
    MissionLockCondition(CompareType compareType, std::int32_t completedMissions)
        : _compareType(compareType), _completedMissions(completedMissions) {}

    /// Always true without a flag; otherwise whether the flag of the count's relation to the
    /// threshold (below: Less, equal: Equal, above: Greater) is set.
    bool IsMatch(std::int32_t completedMissionsCount) const;

    static void Describe(Platform::Members<MissionLockCondition>& m);

    CompareType _compareType = CompareType::None;
    std::int32_t _completedMissions = 0;
};

}  // namespace Game

PLATFORM_EXTERN_RECORD_CODEC(Game::MissionLockCondition);
