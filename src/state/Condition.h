#pragma once
// An unlock condition: a configured test on the player's progress (narrative actions carry lists
// of them).
#include <cstdint>
#include <optional>
#include <string>

#include "framework/ComparisonOperator.h"
#include "platform/data/Members.h"

namespace Game {

enum class ConditionType : std::int32_t {
    None = 0,
    CompletedMissions = 1,
    CompletedNarrativeAction = 2,
    CompletedRecyclingOrders = 3,
    ReadyToClaimRecyclingOrders = 4,
    CompletedPredefinedRecyclingOrders = 5,
    UnlockedRecyclingObjects = 6,
    MapObjectPurchased = 7,
    EnergyTutorialWaiting = 8,
    ActivePredefinedRecyclingOrders = 9,
    SessionCompletedNarrativeAction = 10,
    LiveOpsIsNotAvailable = 11,
};

/// The threshold of a counting test: elements "comparisonOperator" and "value".
struct ConditionValue {
    Wendax::ComparisonOperator comparisonOperator = Wendax::ComparisonOperator::Equal;
    float value = 0.0f;

    /// `target op value`; NotImplementedException for an operator outside 0 to 5.
    bool IsMatch(float target) const;
    static void Describe(Platform::Members<ConditionValue>& m);
};

/// Elements "conditionType", "isMatch" (the result the test must give), "id" (a narrative action
/// or map object) and "value" (null for identity tests).
struct Condition {
    ConditionType conditionType = ConditionType::None;
    bool isMatch = true;
    std::optional<std::string> id;
    std::optional<ConditionValue> value;

    static void Describe(Platform::Members<Condition>& m);
};

}  // namespace Game
