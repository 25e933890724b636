#pragma once
// A culture of the catalogue: its name, language, writing direction, case rules and the number and
// date conventions the composite formatter uses.
#include <memory>
#include <string>

#include "platform/core/Type.h"
#include "platform/culture/TextInfo.h"

namespace Platform {

class CultureData;

/// One culture. CultureCatalog creates one instance per name and keeps it until the process ends,
/// so hold cultures by reference or pointer (a pointer is a fine map key) and compare them with ==.
/// Immutable; safe to share between threads.
class CultureInfo {
public:
    ~CultureInfo();
    CultureInfo(const CultureInfo&) = delete;
    CultureInfo& operator=(const CultureInfo&) = delete;

    /// "en-US", "ar", "zh-Hans-CN"; empty for the invariant culture.
    const std::string& Name() const { return _name; }
    /// ISO 639 language code ("en"; three letters for languages without a two-letter code);
    /// "iv" for the invariant culture.
    const std::string& TwoLetterISOLanguageName() const { return _twoLetterISOLanguageName; }
    /// "German (Germany)".
    const std::string& EnglishName() const { return _englishName; }
    /// The name in the culture's own language: "Deutsch (Deutschland)".
    const std::string& NativeName() const { return _nativeName; }
    bool IsRightToLeft() const { return _textInfo.IsRightToLeft(); }
    /// A language without a region, such as "ar" or "hi"; false for the invariant culture.
    bool IsNeutralCulture() const { return _isNeutralCulture; }
    const Platform::TextInfo& TextInfo() const { return _textInfo; }

    /// Number and date conventions, for the formatters of the culture library.
    const CultureData& Data() const { return *_data; }

    friend bool operator==(const CultureInfo& a, const CultureInfo& b) { return &a == &b || a._name == b._name; }

private:
    friend class CultureCatalog;
    /// icuLocaleId is ICU's form of the name ("en_US"); both empty make the invariant culture.
    CultureInfo(std::string name, const std::string& icuLocaleId);

    std::string _name;
    std::string _twoLetterISOLanguageName;
    std::string _englishName;
    std::string _nativeName;
    bool _isNeutralCulture = false;
    Platform::TextInfo _textInfo;
    std::unique_ptr<CultureData> _data;
};

}  // namespace Platform

PLATFORM_TYPE_NAME(Platform::CultureInfo, "System.Globalization.CultureInfo")
