/*
 * Applies a comparison code from settings to two numbers, with one template serving both the
 * integer and the float overload.
 */
#include "framework/ComparisonUtils.h"

#include <string>

#include "platform/core/Errors.h"

namespace Wendax {

namespace {

template <class T>
bool CompareAs(T a, T b, ComparisonOperator op) {
    switch (op) {
        case ComparisonOperator::Equal: return a == b;
        case ComparisonOperator::NotEqual: return a != b;
        case ComparisonOperator::Less: return a < b;
        case ComparisonOperator::LessOrEqual: return a <= b;
        case ComparisonOperator::Greater: return a > b;
        case ComparisonOperator::GreaterOrEqual: return a >= b;
    }
    // Any code outside 0 to 5 ends here; 6, for example, throws with the text "6".
    throw Platform::NotImplementedException(std::to_string(static_cast<std::int32_t>(op)));
}

}  // namespace

bool ComparisonUtils::Compare(std::int32_t a, std::int32_t b, ComparisonOperator op) { return CompareAs(a, b, op); }

// Exact comparison without tolerance; if either side is NaN, only NotEqual holds.
bool ComparisonUtils::Compare(float a, float b, ComparisonOperator op) { return CompareAs(a, b, op); }

}  // namespace Wendax
