#pragma once
// The writing direction class of a character, as the Unicode table stores it (one byte).
#include <cstdint>

namespace Wendax::Localization {

enum class BidirectionalCategory : std::uint8_t {
    Undefined = 0,
    LeftToRight = 1,
    RightToLeft = 2,
    RightToLeftArabic = 3,
};

}  // namespace Wendax::Localization
