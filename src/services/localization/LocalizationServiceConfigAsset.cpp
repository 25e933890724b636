#include "services/localization/LocalizationServiceConfigAsset.h"

namespace Wendax::Localization {

std::shared_ptr<LanguageSettingsCollection> LocalizationServiceConfigAsset::LanguageSettings() {
    if (!_languageSettingsCollection)
        _languageSettingsCollection = std::make_shared<LanguageSettingsCollection>(_languageSettings);
    return _languageSettingsCollection;
}

}  // namespace Wendax::Localization
