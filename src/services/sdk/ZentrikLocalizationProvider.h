#pragma once
// Localized texts from the SDK's remote messages, in the cultures the remote configuration
// enables. Main thread.
#include <optional>
#include <string_view>
#include <vector>

#include "sdk/ZentrikLanguage.h"
#include "services/localization/ILocalizationProvider.h"

namespace ZentrikSdk {

/// Until Initialize (the SDK module's run step) the supported list is empty and no culture is
/// supported.
class ZentrikLocalizationProvider final : public Wendax::Localization::ILocalizationProvider {
public:
    ZentrikLocalizationProvider();

    const Platform::CultureInfo* DefaultCulture() override { return _defaultCulture; }
    const Platform::CultureInfo* CurrentCulture() override { return _currentCulture; }
    std::vector<const Platform::CultureInfo*> GetSupportedCultures() override;
    /// Tells the SDK when the culture's language is not the SDK's current one.
    bool TryChangeCurrentCulture(const Platform::CultureInfo& culture) override;
    bool HasLocalizedString(std::string_view key) override;
    /// A text that fell back to English carries the default culture.
    std::optional<Wendax::Localization::LocalizedStringResult> GetLocalizedString(std::string_view key) override;

    /// Takes the available cultures and aligns the SDK's language with the current culture.
    void Initialize();
    bool IsCultureSupported(const Platform::CultureInfo* culture) const;

    /// "en-US" first, then each culture whose column of the "_enable_lang" message holds "+".
    std::vector<const Platform::CultureInfo*> GetAvailableCultures() const;
    /// The culture of a language; null (and an error line) for languages without one.
    static const Platform::CultureInfo* GetCultureInfo(ZentrikLanguage language);
    /// The language of a culture, by its two-letter code; none (and a warning) when unsupported.
    static std::optional<ZentrikLanguage> GetZentrikLanguage(const Platform::CultureInfo& culture);

private:
    std::optional<std::vector<const Platform::CultureInfo*>> _availableCultures;
    const Platform::CultureInfo* _defaultCulture;
    const Platform::CultureInfo* _currentCulture;
};

}  // namespace ZentrikSdk
