#pragma once
// Plural forms of counted words (one / few / many, as Slavic languages need).
#include <string>

namespace Tovik {

class StringExtensions {
public:
    /// `more` for counts ending in 6..19 (mod 100); `one` for counts ending in 1; `many` for
    /// counts ending in 2..4; otherwise `more`. Negative counts have negative remainders: `more`.
    static std::string GetCountedString(int count, const std::string& one, const std::string& many,
                                        const std::string& more);
};

}  // namespace Tovik
