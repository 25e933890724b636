#include "platform/culture/CultureInfo.h"

#include <unicode/locid.h>
#include <unicode/uloc.h>

#include "platform/culture/CultureData.h"
#include "platform/culture/IcuSupport.h"

namespace Platform {
namespace {

constexpr const char* InvariantDisplayName = "Invariant Language (Invariant Country)";

bool IsRightToLeftLocale(const std::string& icuLocaleId) {
    if (icuLocaleId.empty()) return false;
    UErrorCode status = U_ZERO_ERROR;
    const ULayoutType layout = uloc_getCharacterOrientation(icuLocaleId.c_str(), &status);
    return U_SUCCESS(status) && layout == ULOC_LAYOUT_RTL;
}

std::string DisplayName(const icu::Locale& locale, const icu::Locale& inLanguage) {
    icu::UnicodeString name;
    locale.getDisplayName(inLanguage, name);
    return IcuSupport::ToUtf8(name);
}

}  // namespace

CultureInfo::CultureInfo(std::string name, const std::string& icuLocaleId)
    : _name(std::move(name)),
      _textInfo(_name, icuLocaleId, IsRightToLeftLocale(icuLocaleId)),
      _data(std::make_unique<CultureData>(icuLocaleId)) {
    if (icuLocaleId.empty()) {
        _twoLetterISOLanguageName = "iv";
        _englishName = _nativeName = InvariantDisplayName;
        return;
    }
    const icu::Locale locale(icuLocaleId.c_str());
    _twoLetterISOLanguageName = locale.getLanguage();
    _isNeutralCulture = locale.getCountry()[0] == '\0';
    _englishName = DisplayName(locale, icu::Locale::getEnglish());
    _nativeName = DisplayName(locale, locale);
}

CultureInfo::~CultureInfo() = default;

}  // namespace Platform
