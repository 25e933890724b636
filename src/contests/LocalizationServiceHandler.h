#pragma once
// The player's language choice: the settings that allow it, the cultures offered with their
// icons, the selection, the saved choice, and the start-up override of the localization service's
// own choice.
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "contests/LocalizationServiceResourcesLibrary.h"
#include "contests/LocalizationServiceWrapper.h"
#include "platform/core/Event.h"
#include "services/localization/ILocalizationServiceConfig.h"
#include "state/LocalizationServiceData.h"
#include "state/LocalizationServiceSettings.h"

namespace Game {

/// Holds the settings block and the save's record by reference: both outlive the handler (the
/// settings hub and the player's save live for the process). Main thread.
class LocalizationServiceHandler {
public:
    using CultureEvent = Platform::Event<LocalizationServiceHandler&, const Platform::CultureInfo&>;

    /// ArgumentNullException("serviceWrapper") for a null wrapper.
    LocalizationServiceHandler(std::shared_ptr<ILocalizationServiceWrapper> serviceWrapper,
                               const LocalizationServiceSettings& serviceSettings, LocalizationServiceData& data);

    bool IsCurrentCultureSwitchAvailable() const { return _settings->IsCurrentCultureSwitchAvailable(); }
    /// The service's cultures named by "_availableCultures" in its order (names the service lacks
    /// skipped), or all of them in the service's order when the list is empty. Made on first use
    /// and kept.
    const std::vector<const Platform::CultureInfo*>& SupportedCultures();
    /// The service's current culture.
    const Platform::CultureInfo& CurrentCulture() const { return _service->CurrentCulture(); }
    /// The culture last picked in the selector, or null.
    const Platform::CultureInfo* SelectedCulture() const { return _selected; }
    /// Makes the supported culture of exactly that name the selected one and raises
    /// SelectedCultureChanged. ArgumentException naming the culture when none is supported.
    void SelectCulture(std::string_view cultureName);
    /// Saves the name as "CurrentCultureName", switches the service to it and raises
    /// CurrentCultureChanged with the service's current culture.
    void SetCurrentCulture(const Platform::CultureInfo& culture);
    /// The resource of each supported culture that has one, in order. Made on first use and kept.
    const std::vector<LocalizationServiceCultureResource>& GetSupportedCultureResources();

    /// When switching is allowed and the save names a culture, that culture becomes the
    /// configuration's current one; otherwise the configuration keeps the service's own choice.
    /// A saved name the culture catalogue does not know, or that the configuration's provider
    /// does not support, is logged and ignored (the save keeps it).
    void ModifyLocalizationServiceConfigIfNeeded(Wendax::Localization::ILocalizationServiceConfig& config) const;

    CultureEvent& CurrentCultureChanged() { return _currentCultureChanged; }
    CultureEvent& SelectedCultureChanged() { return _selectedCultureChanged; }

    const ILocalizationServiceWrapper& ServiceWrapper() const { return *_service; }
    const LocalizationServiceData& Data() const { return *_data; }

private:
    std::shared_ptr<ILocalizationServiceWrapper> _service;
    const LocalizationServiceSettings* _settings;
    LocalizationServiceData* _data;
    const Platform::CultureInfo* _selected = nullptr;
    std::optional<std::vector<const Platform::CultureInfo*>> _supported;
    std::optional<std::vector<LocalizationServiceCultureResource>> _resources;
    CultureEvent _currentCultureChanged, _selectedCultureChanged;
};

}  // namespace Game
