#pragma once
// The case rule a localized text component applies to its text.
#include <cstdint>

namespace Wendax::Localization {

enum class StringCaseOverriding : std::int32_t {
    Disabled = 0,
    ToLower = 1,
    ToUpper = 2,
    ToTitle = 3,
    ToFirstUpper = 4,
};

}  // namespace Wendax::Localization
