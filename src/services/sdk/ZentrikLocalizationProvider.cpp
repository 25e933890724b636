/*
 * Serves localized texts and the cultures the game may switch to, both read from the SDK's remote
 * messages. Two tables translate between the sides: SDK language to culture when the SDK's state
 * is read, and two-letter code to SDK language when it is written back. Initialize has to run
 * before a culture other than the current one can be chosen, because it fills the list that the
 * support check searches. A change goes to the SDK first and is remembered here second.
 */
#include "services/sdk/ZentrikLocalizationProvider.h"

#include <algorithm>

#include "platform/core/Console.h"
#include "platform/culture/CultureCatalog.h"
#include "sdk/Zentrik.h"

namespace ZentrikSdk {
namespace {

using Platform::CultureCatalog;
using Platform::CultureInfo;
using L = ZentrikLanguage;

struct CultureColumn {
    const char* culture;
    // A pointer to member lets one loop read a different field of the same record for each row.
    std::string RCLocalizedMessagesDTO::*column;
};

// The order of the supported list; English is always first and its column is not consulted.
constexpr CultureColumn EnabledColumns[] = {
    {"ru-RU", &RCLocalizedMessagesDTO::text_ru}, {"uk-UA", &RCLocalizedMessagesDTO::text_uk},
    {"de-DE", &RCLocalizedMessagesDTO::text_de}, {"fr-FR", &RCLocalizedMessagesDTO::text_fr},
    {"es-ES", &RCLocalizedMessagesDTO::text_es}, {"it-IT", &RCLocalizedMessagesDTO::text_it},
    {"pt-PT", &RCLocalizedMessagesDTO::text_pt}, {"ja-JP", &RCLocalizedMessagesDTO::text_ja},
    {"zh-CN", &RCLocalizedMessagesDTO::text_zh}, {"ko-KR", &RCLocalizedMessagesDTO::text_ko},
    {"hi", &RCLocalizedMessagesDTO::text_hi},    {"ar", &RCLocalizedMessagesDTO::text_ar},
    {"pl-PL", &RCLocalizedMessagesDTO::text_pl}, {"tr", &RCLocalizedMessagesDTO::text_tr},
    {"id-ID", &RCLocalizedMessagesDTO::text_id}, {"th-TH", &RCLocalizedMessagesDTO::text_th},
    {"vi-VN", &RCLocalizedMessagesDTO::text_vi},
};

struct LanguageCulture {
    L language;
    const char* culture;
};

// Languages may share a culture, as the three Chinese entries share zh-CN, so going back through
// the two-letter code does not always give the starting language.
constexpr LanguageCulture Cultures[] = {
    {L::Arabic, "ar"},
    {L::Chinese, "zh-CN"},
    {L::ChineseSimplified, "zh-CN"},
    {L::ChineseTraditional, "zh-CN"},
    {L::English, "en-US"},
    {L::French, "fr-FR"},
    {L::German, "de-DE"},
    {L::Indonesian, "id-ID"},
    {L::Italian, "it-IT"},
    {L::Japanese, "ja-JP"},
    {L::Korean, "ko-KR"},
    {L::Polish, "pl-PL"},
    {L::Portuguese, "pt-PT"},
    {L::Russian, "ru-RU"},
    {L::Spanish, "es-ES"},
    {L::Thai, "th-TH"},
    {L::Turkish, "tr"},
    {L::Ukrainian, "uk-UA"},
    {L::Vietnamese, "vi-VN"},
    {L::Hindi, "hi"},
};

struct CodeLanguage {
    std::string_view code;
    L language;
};

// Each code occurs once, so the first match is the only one. The region plays no part: pt-PT is
// looked up as pt.
constexpr CodeLanguage Languages[] = {
    {"id", L::Indonesian}, {"vi", L::Vietnamese}, {"en", L::English},  {"th", L::Thai},    {"ko", L::Korean},
    {"pl", L::Polish},     {"zh", L::Chinese},    {"es", L::Spanish},  {"it", L::Italian}, {"tr", L::Turkish},
    {"ru", L::Russian},    {"fr", L::French},     {"de", L::German},   {"ar", L::Arabic},  {"pt", L::Portuguese},
    {"uk", L::Ukrainian},  {"hi", L::Hindi},      {"ja", L::Japanese},
};

const CultureInfo& EnglishCulture() { return CultureCatalog::GetCulture("en-US"); }

}  // namespace

ZentrikLocalizationProvider::ZentrikLocalizationProvider()
    : _defaultCulture(&EnglishCulture()), _currentCulture(&EnglishCulture()) {}

std::vector<const CultureInfo*> ZentrikLocalizationProvider::GetSupportedCultures() {
    return _availableCultures.value_or(std::vector<const CultureInfo*>{});
}

std::vector<const CultureInfo*> ZentrikLocalizationProvider::GetAvailableCultures() const {
    // The default culture goes in before the remote record is read, so the list has an entry even
    // when the record is missing.
    std::vector<const CultureInfo*> cultures{_defaultCulture};
    auto record = Zentrik::getRemoteLocalizedMessages("_enable_lang");
    if (!record) return cultures;
    // The result follows table order, not the record: with text_de and text_ru both holding "+",
    // the list is en-US, ru-RU, de-DE.
    for (const auto& entry : EnabledColumns)
        if ((*record).*entry.column == "+") cultures.push_back(&CultureCatalog::GetCulture(entry.culture));
    return cultures;
}

const CultureInfo* ZentrikLocalizationProvider::GetCultureInfo(ZentrikLanguage language) {
    for (const auto& entry : Cultures)
        if (entry.language == language) return &CultureCatalog::GetCulture(entry.culture);
    Platform::Console::LogError("Language '" + ToString(language) + "' not implemented in localization provider.");
    return nullptr;
}

std::optional<ZentrikLanguage> ZentrikLocalizationProvider::GetZentrikLanguage(const CultureInfo& culture) {
    const auto& code = culture.TwoLetterISOLanguageName();
    for (const auto& entry : Languages)
        if (entry.code == code) return entry.language;
    Platform::Console::LogWarning("Language '" + code + "' not supported or not implemented in localization provider.");
    return std::nullopt;
}

bool ZentrikLocalizationProvider::IsCultureSupported(const CultureInfo* culture) const {
    // Null is an expected input: GetCultureInfo returns it for a language without a culture, and
    // Initialize relies on the answer being false.
    if (!culture || !_availableCultures) return false;
    return std::any_of(_availableCultures->begin(), _availableCultures->end(),
                       [&](const CultureInfo* available) { return *available == *culture; });
}

void ZentrikLocalizationProvider::Initialize() {
    _availableCultures = GetAvailableCultures();
    const CultureInfo* culture = GetCultureInfo(Zentrik::getCurrentLanguage());
    // Replaces a null or disabled culture before the dereference below. With the SDK in German and
    // de-DE not enabled, the culture becomes en-US and the SDK is then switched to English.
    if (!IsCultureSupported(culture)) culture = _defaultCulture;
    auto language = GetZentrikLanguage(*culture).value_or(ZentrikLanguage::English);
    // This can change the SDK even for a supported culture: ChineseTraditional gives zh-CN, whose
    // code zh gives Chinese, so the SDK moves to Chinese.
    if (language != Zentrik::getCurrentLanguage()) Zentrik::overrideSystemLanguage(language);
    _currentCulture = culture;
}

bool ZentrikLocalizationProvider::TryChangeCurrentCulture(const CultureInfo& culture) {
    // An equal culture succeeds without the support check, so asking for the default works even
    // before Initialize.
    if (_currentCulture && *_currentCulture == culture) return true;
    if (!IsCultureSupported(&culture)) return false;
    auto language = GetZentrikLanguage(culture);
    // Nothing has been changed up to here, so a refused culture leaves the SDK and the current
    // culture as they were.
    if (!language) return false;
    if (*language != Zentrik::getCurrentLanguage()) Zentrik::overrideSystemLanguage(*language);
    // Keeps the address of the caller's object, not a copy, so that object must live for as long
    // as it is the current culture.
    _currentCulture = &culture;
    return true;
}

bool ZentrikLocalizationProvider::HasLocalizedString(std::string_view key) {
    return Zentrik::hasLocalizedMessage(std::string(key));
}

std::optional<Wendax::Localization::LocalizedStringResult> ZentrikLocalizationProvider::GetLocalizedString(
    std::string_view key) {
    std::string text(key);
    if (!Zentrik::hasLocalizedMessage(text)) return std::nullopt;
    // No values: the service formats the placeholders itself.
    auto [value, isDefault] =
        Zentrik::getLocalizedTuple(text, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt);
    return Wendax::Localization::LocalizedStringResult{value, isDefault ? _defaultCulture : _currentCulture};
}

}  // namespace ZentrikSdk
