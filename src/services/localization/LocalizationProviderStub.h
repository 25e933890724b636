#pragma once
// The provider used when none is configured: knows no key and keeps one culture.
#include "services/localization/ILocalizationProvider.h"

namespace Wendax::Localization {

/// Serves only the culture that was current on the thread when it was created.
class LocalizationProviderStub : public ILocalizationProvider {
public:
    LocalizationProviderStub();

    const Platform::CultureInfo* DefaultCulture() override { return _culture; }
    const Platform::CultureInfo* CurrentCulture() override { return _culture; }
    std::vector<const Platform::CultureInfo*> GetSupportedCultures() override { return {_culture}; }
    bool TryChangeCurrentCulture(const Platform::CultureInfo&) override { return false; }
    bool HasLocalizedString(std::string_view) override { return false; }
    std::optional<LocalizedStringResult> GetLocalizedString(std::string_view) override { return std::nullopt; }

private:
    const Platform::CultureInfo* _culture;
};

}  // namespace Wendax::Localization
