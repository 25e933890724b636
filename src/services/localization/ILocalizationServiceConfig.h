#pragma once
// What the localization service is started with.
#include <memory>

#include "platform/culture/CultureInfo.h"
#include "services/localization/ILocalizationProvider.h"
#include "services/localization/LanguageSettingsCollection.h"

namespace Wendax::Localization {

class ILocalizationServiceConfig {
public:
    virtual ~ILocalizationServiceConfig() = default;

    /// The culture to start in; null leaves the choice to the process default culture.
    /// Throws CultureNotFoundException when a stored name is not in the culture catalogue.
    virtual const Platform::CultureInfo* CurrentCulture() = 0;
    virtual void SetCurrentCulture(const Platform::CultureInfo* culture) = 0;
    /// Created on first read when none was set, then kept.
    virtual std::shared_ptr<LanguageSettingsCollection> LanguageSettings() = 0;
    virtual void SetLanguageSettings(std::shared_ptr<LanguageSettingsCollection> settings) = 0;
    /// Null: the service asks the host's container for one.
    virtual std::shared_ptr<ILocalizationProvider> LocalizationProvider() const = 0;
    virtual void SetLocalizationProvider(std::shared_ptr<ILocalizationProvider> provider) = 0;
    /// Whether a text found only in another culture is shown.
    virtual bool AllowCultureFallback() const = 0;
    virtual void SetAllowCultureFallback(bool value) = 0;
    /// Whether an unresolved key is shown as itself instead of failing.
    virtual bool AllowKeyReturn() const = 0;
    virtual void SetAllowKeyReturn(bool value) = 0;
};

}  // namespace Wendax::Localization

PLATFORM_TYPE_NAME(Wendax::Localization::ILocalizationServiceConfig, "Wendax.Localization.ILocalizationServiceConfig")
