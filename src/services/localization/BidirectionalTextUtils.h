#pragma once
// Right-to-left text in visual order, for a renderer that lays out left to right only.
#include <cstddef>
#include <string>
#include <string_view>

#include "services/localization/UnicodeTable.h"

namespace Wendax::Localization {

/// Main thread only: the table and the conversion buffers are shared and not guarded.
class BidirectionalTextUtils {
public:
    /// Texts up to this many code units convert in one shared buffer, without allocating.
    static constexpr std::size_t SharedBufferSize = 4096;

    /// The process's table, created (not yet loaded) on first use.
    static UnicodeTable& Table();

    /// The order of runs is reversed; right-to-left runs (characters of category RightToLeft or
    /// RightToLeftArabic) are reversed by code point inside, every other run keeps its order, and
    /// a surrogate pair or UTF-8 sequence stays intact. The result has the length of the input.
    static std::u16string ConvertToLtr(std::u16string_view text);
    /// The same on UTF-8 text (ill-formed bytes count as left-to-right characters of their own).
    static std::string ConvertToLtr(std::string_view text);
    static std::u16string ConvertToLtr(std::u16string_view text, UnicodeTable& table);
    static std::string ConvertToLtr(std::string_view text, UnicodeTable& table);
};

}  // namespace Wendax::Localization
