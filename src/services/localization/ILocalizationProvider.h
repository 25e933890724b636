#pragma once
// The source of localized texts behind the localization service.
#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/Type.h"
#include "platform/culture/CultureInfo.h"
#include "services/localization/LocalizedStringResult.h"

namespace Wendax::Localization {

/// What the localization service requires of a text source. Cultures come from
/// Platform::CultureCatalog and live for the whole process. Main thread only.
class ILocalizationProvider {
public:
    virtual ~ILocalizationProvider() = default;

    /// The culture to fall back to; may be null.
    virtual const Platform::CultureInfo* DefaultCulture() = 0;
    /// The provider's current culture; may be null for a provider that holds no culture yet.
    virtual const Platform::CultureInfo* CurrentCulture() = 0;
    /// The cultures it can serve.
    virtual std::vector<const Platform::CultureInfo*> GetSupportedCultures() = 0;
    /// Switches and returns true, or returns false and keeps its culture.
    virtual bool TryChangeCurrentCulture(const Platform::CultureInfo& culture) = 0;
    virtual bool HasLocalizedString(std::string_view key) = 0;
    /// The text in the current culture or in a culture the provider falls back to; empty when the
    /// provider does not know the key.
    virtual std::optional<LocalizedStringResult> GetLocalizedString(std::string_view key) = 0;
};

}  // namespace Wendax::Localization

PLATFORM_TYPE_NAME(Wendax::Localization::ILocalizationProvider, "Wendax.Localization.ILocalizationProvider")
