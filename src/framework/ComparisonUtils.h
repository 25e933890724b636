#pragma once
// Comparing two numbers by an operator code.
#include <cstdint>

#include "framework/ComparisonOperator.h"

namespace Wendax {

/// Whether `a op b` holds. An operator outside the enumeration throws NotImplementedException
/// whose message is the operator's number (settings may carry any value).
class ComparisonUtils {
public:
    static bool Compare(std::int32_t a, std::int32_t b, ComparisonOperator op);
    /// IEEE rules: every comparison with NaN is false except NotEqual.
    static bool Compare(float a, float b, ComparisonOperator op);
};

}  // namespace Wendax
