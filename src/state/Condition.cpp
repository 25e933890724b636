/*
 * Evaluates a numeric threshold and binds conditions and their thresholds to configuration
 * elements.
 */
#include "state/Condition.h"

#include "framework/ComparisonUtils.h"

namespace Game {

// The player's number goes on the left and the configured one on the right; swapping them would
// reverse the ordering operators.
bool ConditionValue::IsMatch(float target) const { return Wendax::ComparisonUtils::Compare(target, value, comparisonOperator); }

void ConditionValue::Describe(Platform::Members<ConditionValue>& m) {
    m.Field("comparisonOperator", &ConditionValue::comparisonOperator).Field("value", &ConditionValue::value);
}

void Condition::Describe(Platform::Members<Condition>& m) {
    m.Field("conditionType", &Condition::conditionType)
        .Field("isMatch", &Condition::isMatch)
        .Field("id", &Condition::id)
        .Field("value", &Condition::value);
}

}  // namespace Game
