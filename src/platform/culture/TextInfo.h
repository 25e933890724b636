#pragma once
// Case rules and writing direction of one culture.
#include <string>
#include <string_view>

namespace Platform {

class CultureInfo;

/// Culture-sensitive case conversion of UTF-8 text (Turkish dotted and dotless i, German sharp s,
/// Greek final sigma...). Reached through CultureInfo::TextInfo(); immutable and safe from any
/// thread. Ill-formed UTF-8 bytes pass through unchanged. The result may be longer than the input
/// ("ß" upper-cases to "SS").
class TextInfo {
public:
    /// Name of the culture these rules belong to ("" for the invariant culture).
    const std::string& CultureName() const { return _cultureName; }
    bool IsRightToLeft() const { return _isRightToLeft; }

    std::string ToLower(std::string_view text) const;
    std::string ToUpper(std::string_view text) const;
    /// The first letter of every word in title case and the rest of it in lower case; word
    /// boundaries and special pairs (Dutch "ij") follow the culture.
    std::string ToTitleCase(std::string_view text) const;

private:
    friend class CultureInfo;
    TextInfo(std::string cultureName, std::string icuLocaleId, bool isRightToLeft)
        : _cultureName(std::move(cultureName)), _icuLocaleId(std::move(icuLocaleId)), _isRightToLeft(isRightToLeft) {}

    std::string _cultureName;
    std::string _icuLocaleId;  // "" is ICU's root: language-neutral case rules
    bool _isRightToLeft;
};

}  // namespace Platform
