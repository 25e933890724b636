#include "services/localization/LocalizationServiceConfig.h"

#include "platform/culture/CultureCatalog.h"

namespace Wendax::Localization {

const Platform::CultureInfo* LocalizationServiceConfig::CurrentCulture() {
    if (!_currentCulture && !_currentCultureName.empty())
        _currentCulture = &Platform::CultureCatalog::GetCulture(_currentCultureName);
    return _currentCulture;
}

void LocalizationServiceConfig::SetCurrentCulture(const Platform::CultureInfo* culture) {
    _currentCulture = culture;
    _currentCultureName = culture ? culture->Name() : std::string();
}

void LocalizationServiceConfig::SetCurrentCultureName(std::string name) {
    _currentCultureName = std::move(name);
    _currentCulture = nullptr;
}

std::shared_ptr<LanguageSettingsCollection> LocalizationServiceConfig::LanguageSettings() {
    if (!_languageSettingsCollection) _languageSettingsCollection = std::make_shared<LanguageSettingsCollection>();
    return _languageSettingsCollection;
}

void LocalizationServiceConfig::SetLanguageSettings(std::shared_ptr<LanguageSettingsCollection> settings) {
    _languageSettingsCollection = std::move(settings);
}

void LocalizationServiceConfig::SetLocalizationProvider(std::shared_ptr<ILocalizationProvider> provider) {
    _localizationProvider = std::move(provider);
}

}  // namespace Wendax::Localization
