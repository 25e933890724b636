#pragma once
// Stepping through UTF-8 and UTF-16 text by code point.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace Wendax::Localization::CodePoints {

/// One code point of a text: its value (-1 for a unit that starts no well-formed sequence) and
/// how many code units it takes (an ill-formed unit counts as one).
struct Decoded {
    std::int32_t Code;
    std::size_t Length;
};

/// The code point starting at `index` (< text.size()).
Decoded At(std::u16string_view text, std::size_t index);
Decoded At(std::string_view text, std::size_t index);

}  // namespace Wendax::Localization::CodePoints
