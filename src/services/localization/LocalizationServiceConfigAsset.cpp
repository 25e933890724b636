/*
 * Turns a stored settings resource into a localization configuration and hands out its language
 * settings as a collection. Load reads the resource into plain stored structs, copies the flags
 * and the culture name to a new asset, and builds one settings object for each accepted language,
 * resolving fonts by name on the way. The resulting list stays in the asset until LanguageSettings
 * wraps it in a collection.
 */
#include "services/localization/LocalizationServiceConfigAsset.h"

#include <algorithm>
#include <cctype>

#include "platform/core/Console.h"
#include "platform/storage/Resources.h"

namespace Wendax::Localization {

namespace {

// The strings in Describe are the field names in the stored data, so renaming one here breaks the
// match with resources already authored.
struct StoredFontOverride {
    std::string _sourceFont, _overridingFont;
    float _sizeMultiplier = 1.0f;

    static void Describe(Platform::Members<StoredFontOverride>& m) {
        m.Field("_sourceFont", &StoredFontOverride::_sourceFont);
        m.Field("_overridingFont", &StoredFontOverride::_overridingFont);
        m.Field("_sizeMultiplier", &StoredFontOverride::_sizeMultiplier);
    }
};

struct StoredLanguageSettings {
    std::string _language;
    std::vector<StoredFontOverride> _fontOverrides;

    static void Describe(Platform::Members<StoredLanguageSettings>& m) {
        m.Field("_language", &StoredLanguageSettings::_language);
        m.Field("_fontOverrides", &StoredLanguageSettings::_fontOverrides);
    }
};

struct StoredConfig {
    bool _allowCultureFallback = true, _allowKeyReturn = true;
    std::vector<StoredLanguageSettings> _languageSettings;
    std::string _currentCultureName;

    static void Describe(Platform::Members<StoredConfig>& m) {
        m.Field("_allowCultureFallback", &StoredConfig::_allowCultureFallback);
        m.Field("_allowKeyReturn", &StoredConfig::_allowKeyReturn);
        m.Field("_languageSettings", &StoredConfig::_languageSettings);
        m.Field("_currentCultureName", &StoredConfig::_currentCultureName);
    }
};

// Works byte by byte, so it suits language codes such as "en-US", which becomes "en-us". The cast
// to unsigned char is needed because std::tolower is undefined for negative values other than EOF.
std::string Lower(std::string text) {
    for (auto& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// An empty name means no font and gives null without a lookup.
std::shared_ptr<Font> FontNamed(const std::string& name) { return name.empty() ? nullptr : Font::Named(name); }

}  // namespace

std::shared_ptr<LocalizationServiceConfigAsset> LocalizationServiceConfigAsset::Load(const std::string& name) {
    auto asset = std::make_shared<LocalizationServiceConfigAsset>();
    // Set before loading, so the default asset returned on failure carries the name too.
    asset->SetName(name);
    const auto stored = Platform::Resources::LoadSettings<StoredConfig>(name);
    if (!stored) {
        Platform::Console::LogError("LocalizationServiceConfig: the resource '" + name + "' is missing or unreadable; texts use no font overrides.");
        return asset;
    }
    asset->SetAllowCultureFallback(stored->_allowCultureFallback);
    asset->SetAllowKeyReturn(stored->_allowKeyReturn);
    asset->SetCurrentCultureName(stored->_currentCultureName);
    std::vector<LanguageSettingsCollection::SettingsPtr> languages;
    std::vector<std::string> seen;
    for (const auto& entry : stored->_languageSettings) {
        // std::all_of is true for an empty range, so an empty language counts as blank just like
        // one made of spaces.
        const bool blank = std::all_of(entry._language.begin(), entry._language.end(), [](unsigned char c) { return std::isspace(c); });
        // Languages are compared in lower case and the first one wins: after "en-US", an entry
        // "EN-us" is skipped with its font overrides.
        if (blank || std::find(seen.begin(), seen.end(), Lower(entry._language)) != seen.end()) {
            Platform::Console::LogError("LocalizationServiceConfig: the language settings '" + entry._language + "' in '" + name +
                                        "' are blank or given twice; they are left out.");
            continue;
        }
        // Only the comparison key is lowered; the settings object gets the language as authored.
        seen.push_back(Lower(entry._language));
        auto settings = std::make_shared<Localization::LanguageSettings>(entry._language);
        for (const auto& font : entry._fontOverrides)
            settings->AddFontOverride(FontOverride(FontNamed(font._sourceFont), FontNamed(font._overridingFont), font._sizeMultiplier));
        languages.push_back(std::move(settings));
    }
    asset->SetStoredLanguageSettings(std::move(languages));
    return asset;
}

std::shared_ptr<LanguageSettingsCollection> LocalizationServiceConfigAsset::LanguageSettings() {
    // The list is read only while the collection pointer is null; a collection already there is
    // returned as it is.
    if (!_languageSettingsCollection)
        _languageSettingsCollection = std::make_shared<LanguageSettingsCollection>(_languageSettings);
    return _languageSettingsCollection;
}

}  // namespace Wendax::Localization
