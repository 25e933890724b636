/*
 * Picks the word form for a count from its last two digits.
 */
#include "framework/StringExtensions.h"

namespace Tovik {

std::string StringExtensions::GetCountedString(int count, const std::string& one, const std::string& many,
                                               const std::string& more) {
    const int hundreds = count % 100;
    // Must precede the last-digit tests: 16 takes more, while 22 goes on to many.
    if (hundreds >= 6 && hundreds <= 19) return more;
    const int tens = count % 10;
    if (tens == 1) return one;
    if (tens >= 2 && tens <= 4) return many;
    return more;
}

}  // namespace Tovik
