/*
 * Carries a language choice from the offered list to the service and the save. Selecting only
 * remembers a culture and tells subscribers; SetCurrentCulture is the separate step that records
 * and switches. The lists of cultures and icons are built once and reused, so later changes to
 * their sources are not seen. At start-up the saved name is checked and then put into the
 * service's configuration.
 */
#include "contests/LocalizationServiceHandler.h"

#include <algorithm>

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

const std::vector<const Platform::CultureInfo*>& LocalizationServiceHandler::SupportedCultures() {
    if (_supported) return *_supported;
    auto cultures = _service->GetSupportedCultures();
    // Null entries go first, because the code below reads the name of each culture without a
    // check.
    std::erase(cultures, nullptr);
    const auto& offered = _settings->AvailableCultures();
    if (offered.empty()) return _supported.emplace(std::move(cultures));
    std::vector<const Platform::CultureInfo*> chosen;
    // Walking the settings' list gives its order to the result: offered "fr", "xx", "en" against a
    // service with "en", "fr" yields "fr", "en". A name listed twice appears twice.
    for (const auto& name : offered) {
        const auto found = std::find_if(cultures.begin(), cultures.end(), [&](const auto* c) { return c->Name() == name; });
        if (found != cultures.end()) chosen.push_back(*found);
    }
    return _supported.emplace(std::move(chosen));
}

void LocalizationServiceHandler::SelectCulture(std::string_view cultureName) {
    const auto& cultures = SupportedCultures();
    const auto found = std::find_if(cultures.begin(), cultures.end(), [&](const auto* c) { return c->Name() == cultureName; });
    if (found == cultures.end())
        throw Platform::ArgumentException("The culture '" + std::string(cultureName) + "' is not supported.", "cultureName");
    // Stored before the event, so a subscriber that asks for SelectedCulture gets the new one. An
    // unsupported name throws earlier and leaves the old selection in place.
    _selected = *found;
    _selectedCultureChanged.Raise(*this, **found);
}

void LocalizationServiceHandler::SetCurrentCulture(const Platform::CultureInfo& culture) {
    // The record is updated before the service switches and the event is raised, so subscribers
    // find the new name in it.
    _data->CurrentCultureName = culture.Name();
    _service->SetCurrentCulture(culture.Name());
    _currentCultureChanged.Raise(*this, CurrentCulture());
}

const std::vector<LocalizationServiceCultureResource>& LocalizationServiceHandler::GetSupportedCultureResources() {
    if (_resources) return *_resources;
    std::vector<LocalizationServiceCultureResource> found;
    // Without a library the result is an empty list, and that is kept as well, so the library has
    // to be in place before the first call.
    if (const auto* library = LocalizationServiceResourcesLibrary::Instance())
        for (const auto* culture : SupportedCultures())
            if (const auto* resource = library->Find(culture->Name())) found.push_back(*resource);
    return _resources.emplace(std::move(found));
}

void LocalizationServiceHandler::ModifyLocalizationServiceConfigIfNeeded(
    Wendax::Localization::ILocalizationServiceConfig& config) const {
    if (!_settings->IsCurrentCultureSwitchAvailable()) return;
    const auto& name = _data->CurrentCultureName;
    if (!name || name->empty()) return;
    // A save edited by hand, written by a newer build or restored from the cloud may name a
    // culture this build lacks.
    const auto* culture = Platform::CultureCatalog::TryGetCulture(*name);
    if (!culture) {
        Platform::Console::LogWarning("The saved culture '" + *name + "' is unknown; the language is chosen as usual.");
        return;
    }
    // Without a provider there is nothing to compare with, and a culture known to the catalogue is
    // accepted as it is.
    if (const auto provider = config.LocalizationProvider()) {
        const auto supported = provider->GetSupportedCultures();
        // Compares names and not pointers, so the provider's culture objects need not be the
        // catalogue's own; null entries are passed over.
        const auto named = [&](const Platform::CultureInfo* c) { return c && c->Name() == culture->Name(); };
        if (std::none_of(supported.begin(), supported.end(), named)) {
            Platform::Console::LogWarning("The saved culture '" + *name +
                                          "' is not one the localization service supports; the language is chosen as usual.");
            return;
        }
    }
    config.SetCurrentCulture(culture);
}

}  // namespace Game
