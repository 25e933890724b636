#pragma once
// Localized texts by key in the player's culture.
//
// Sections: events, state (any time), queries that need a running service.
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Type.h"
#include "platform/culture/CultureInfo.h"
#include "platform/culture/FormatArgument.h"
#include "services/localization/ILanguageSettings.h"
#include "services/localization/LocalizedStringEntity.h"

namespace Wendax::Localization {

/// Main thread only, except subscribing to and unsubscribing from the events (safe from any
/// thread).
/// Every operation from GetLanguageSettings on throws InvalidOperationException
/// "LocalizationService is not yet ready." until the service runs.
class ILocalizationService {
public:
    virtual ~ILocalizationService() = default;

    /// Raised after a culture switch, once the new culture is the process default.
    virtual Platform::ConcurrentEvent<>& ChangedCurrentCulture() = 0;
    /// Raised once when the service has started; listeners stay subscribed.
    virtual Platform::ConcurrentEvent<>& Ready() = 0;

    /// True after the start when a real provider was found.
    virtual bool IsEnabled() const = 0;
    /// True once the start has finished.
    virtual bool IsReady() const = 0;
    virtual std::shared_ptr<const ILanguageSettings> CurrentLanguageSettings() const = 0;
    virtual std::shared_ptr<const ILanguageSettings> DefaultLanguageSettings() const = 0;
    /// Before a culture is set, the process default culture.
    virtual const Platform::CultureInfo& CurrentCulture() const = 0;
    virtual std::string CurrentCultureName() const = 0;
    /// Null before the start.
    virtual const Platform::CultureInfo* DefaultCulture() const = 0;
    /// Empty when there is no default culture.
    virtual std::optional<std::string> DefaultCultureName() const = 0;

    /// The configured settings of the culture (full name, else its language), null while disabled.
    virtual std::shared_ptr<const ILanguageSettings> GetLanguageSettings(const Platform::CultureInfo& culture) = 0;
    /// By name; a name with a region also finds the settings of its language ("ar-SA" finds "ar").
    virtual std::shared_ptr<const ILanguageSettings> GetLanguageSettings(std::string_view cultureName) = 0;
    /// The provider's cultures; empty while disabled.
    virtual std::vector<const Platform::CultureInfo*> GetSupportedCultures() = 0;
    /// Whether the culture is current afterwards (false when the provider refuses it).
    virtual bool SetCurrentCulture(const Platform::CultureInfo& culture) = 0;
    /// Throws CultureNotFoundException for a name the culture catalogue does not list.
    virtual bool SetCurrentCulture(std::string_view cultureName) = 0;
    virtual bool HasLocalizedString(std::string_view key) = 0;
    /// The text; throws KeyNotFoundException "Failed to resolve localization key '<key>'." for a
    /// key that cannot be shown while key return is off.
    virtual std::string GetLocalizedString(std::string_view key) = 0;
    /// The text as a composite format ("{0}") filled in the culture of the text found.
    virtual std::string GetLocalizedString(std::string_view key, const Platform::FormatArgument& arg0) = 0;
    virtual std::string GetLocalizedString(std::string_view key, std::span<const Platform::FormatArgument> args) = 0;
    /// An argument list (a vector would otherwise also convert to a single argument).
    std::string GetLocalizedString(std::string_view key, const std::vector<Platform::FormatArgument>& args) {
        return GetLocalizedString(key, std::span<const Platform::FormatArgument>(args));
    }
    virtual LocalizedStringEntity GetLocalizedStringEntity(std::string_view key) = 0;
};

}  // namespace Wendax::Localization

PLATFORM_TYPE_NAME(Wendax::Localization::ILocalizationService, "Wendax.Localization.ILocalizationService")
