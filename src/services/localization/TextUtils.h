#pragma once
// Case helpers for shown texts.
#include <string>
#include <string_view>

namespace Wendax::Localization {

class TextUtils {
public:
    /// The first character (code point) in upper case and the rest in lower case, by the rules of
    /// the process's current culture. Throws ArgumentException "Input can't be null or empty."
    /// for an empty input.
    static std::string ToFirstUpper(std::string_view input);
};

}  // namespace Wendax::Localization
