#pragma once
// The plain configuration object of the localization service.
#include <memory>
#include <string>

#include "services/localization/ILocalizationServiceConfig.h"

namespace Wendax::Localization {

/// The culture is kept by name (the stored form) with the resolved culture cached; both flags
/// default to true.
class LocalizationServiceConfig : public ILocalizationServiceConfig {
public:
    /// The cached culture, else the culture of the stored name (resolved and cached), else null.
    const Platform::CultureInfo* CurrentCulture() override;
    /// Caches the culture and stores its name (empty for null).
    void SetCurrentCulture(const Platform::CultureInfo* culture) override;
    const std::string& CurrentCultureName() const { return _currentCultureName; }
    /// Stores the name and drops the cached culture.
    void SetCurrentCultureName(std::string name);

    std::shared_ptr<LanguageSettingsCollection> LanguageSettings() override;
    void SetLanguageSettings(std::shared_ptr<LanguageSettingsCollection> settings) override;
    std::shared_ptr<ILocalizationProvider> LocalizationProvider() const override { return _localizationProvider; }
    void SetLocalizationProvider(std::shared_ptr<ILocalizationProvider> provider) override;
    bool AllowCultureFallback() const override { return _allowCultureFallback; }
    void SetAllowCultureFallback(bool value) override { _allowCultureFallback = value; }
    bool AllowKeyReturn() const override { return _allowKeyReturn; }
    void SetAllowKeyReturn(bool value) override { _allowKeyReturn = value; }

protected:
    std::shared_ptr<LanguageSettingsCollection> _languageSettingsCollection;

private:
    bool _allowCultureFallback = true;
    bool _allowKeyReturn = true;
    std::string _currentCultureName;
    const Platform::CultureInfo* _currentCulture = nullptr;
    std::shared_ptr<ILocalizationProvider> _localizationProvider;
};

}  // namespace Wendax::Localization

PLATFORM_TYPE_NAME(Wendax::Localization::LocalizationServiceConfig, "Wendax.Localization.LocalizationServiceConfig")
