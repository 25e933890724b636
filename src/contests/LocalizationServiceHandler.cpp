#include "contests/LocalizationServiceHandler.h"

#include "platform/core/Console.h"
#include "platform/core/Errors.h"
#include "platform/culture/CultureCatalog.h"

namespace Game {

LocalizationServiceHandler::LocalizationServiceHandler(std::shared_ptr<ILocalizationServiceWrapper> serviceWrapper,
                                                       const LocalizationServiceSettings& serviceSettings,
                                                       LocalizationServiceData& data)
    : _service(std::move(serviceWrapper)), _settings(&serviceSettings), _data(&data) {
    if (!_service) throw Platform::ArgumentNullException("serviceWrapper");
}

void LocalizationServiceHandler::ModifyLocalizationServiceConfigIfNeeded(
    Wendax::Localization::ILocalizationServiceConfig& config) const {
    if (!_settings->IsCurrentCultureSwitchAvailable()) return;
    const auto& name = _data->CurrentCultureName;
    if (!name || name->empty()) return;
    // A save edited by hand or written by a newer build may name a culture this one lacks.
    const auto* culture = Platform::CultureCatalog::TryGetCulture(*name);
    if (!culture) {
        Platform::Console::LogWarning("The saved culture '" + *name + "' is unknown; the language is chosen as usual.");
        return;
    }
    config.SetCurrentCulture(culture);
}

}  // namespace Game
