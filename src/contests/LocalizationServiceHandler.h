#pragma once
// The player's language choice: the settings that allow it, the saved choice, and the start-up
// override of the localization service's own choice.
#include <memory>

#include "contests/LocalizationServiceWrapper.h"
#include "services/localization/ILocalizationServiceConfig.h"
#include "state/LocalizationServiceData.h"
#include "state/LocalizationServiceSettings.h"

namespace Game {

/// Holds the settings block and the save's record by reference: both outlive the handler (the
/// settings hub and the player's save live for the process). Main thread.
class LocalizationServiceHandler {
public:
    /// ArgumentNullException("serviceWrapper") for a null wrapper.
    LocalizationServiceHandler(std::shared_ptr<ILocalizationServiceWrapper> serviceWrapper,
                               const LocalizationServiceSettings& serviceSettings, LocalizationServiceData& data);

    bool IsCurrentCultureSwitchAvailable() const { return _settings->IsCurrentCultureSwitchAvailable(); }
    /// The service's current culture.
    const Platform::CultureInfo& CurrentCulture() const { return _service->CurrentCulture(); }

    /// When switching is allowed and the save names a culture, that culture becomes the
    /// configuration's current one; otherwise the configuration keeps the service's own choice.
    /// A saved name the culture catalogue does not know is logged and ignored.
    void ModifyLocalizationServiceConfigIfNeeded(Wendax::Localization::ILocalizationServiceConfig& config) const;

    const ILocalizationServiceWrapper& ServiceWrapper() const { return *_service; }
    const LocalizationServiceData& Data() const { return *_data; }

private:
    std::shared_ptr<ILocalizationServiceWrapper> _service;
    const LocalizationServiceSettings* _settings;
    LocalizationServiceData* _data;
};

}  // namespace Game
