#pragma once
// Comparison codes stored in settings (unlock conditions).
#include <cstdint>

namespace Wendax {

enum class ComparisonOperator : std::int32_t {
    Equal = 0,
    NotEqual = 1,
    Less = 2,
    LessOrEqual = 3,
    Greater = 4,
    GreaterOrEqual = 5,
};

}  // namespace Wendax
