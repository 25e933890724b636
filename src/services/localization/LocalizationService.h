#pragma once
// The process-wide localization service.
#include <memory>

#include "services/localization/ILocalizationProvider.h"
#include "services/localization/ILocalizationService.h"
#include "services/localization/ILocalizationServiceConfig.h"

namespace Vornis {
class IAppHost;
}

namespace Wendax::Localization {

/// Turns keys into texts of the current culture through a provider. Exists before the host
/// starts (Instance) and becomes ready when its module's run step calls Run; components created
/// earlier wait for the Ready handlers. Running makes the current culture the process default
/// culture (Platform::CultureCatalog), and so does every culture switch. Main thread only, apart
/// from adding and removing handlers. The configuration and provider belong to whoever made them.
class LocalizationService final : public ILocalizationService {
public:
    /// The one service, created on first use (not guarded: main thread).
    static LocalizationService& Instance();
    static std::shared_ptr<LocalizationService> SharedInstance();
    /// Tests only: forgets the instance (also done by Vornis::AppHost::ResetForTests).
    static void ResetForTests();

    /// Starts the service: provider from the configuration, else from the host's container (when a
    /// host is given), else a stub that leaves the service disabled; then the cultures, IsReady
    /// and the Ready handlers. Without a configuration the service runs disabled.
    void Run(Vornis::IAppHost* appHost, std::shared_ptr<ILocalizationServiceConfig> config);

    Platform::ConcurrentEvent<>& ChangedCurrentCulture() override { return _changedCurrentCulture; }
    Platform::ConcurrentEvent<>& Ready() override { return _ready; }

    bool IsEnabled() const override { return _isEnabled; }
    bool IsReady() const override { return _isReady; }
    std::shared_ptr<const ILanguageSettings> CurrentLanguageSettings() const override { return _currentLanguageSettings; }
    std::shared_ptr<const ILanguageSettings> DefaultLanguageSettings() const override { return _defaultLanguageSettings; }
    const Platform::CultureInfo& CurrentCulture() const override;
    std::string CurrentCultureName() const override;
    const Platform::CultureInfo* DefaultCulture() const override { return _defaultCulture; }
    std::optional<std::string> DefaultCultureName() const override;

    std::shared_ptr<const ILanguageSettings> GetLanguageSettings(const Platform::CultureInfo& culture) override;
    std::shared_ptr<const ILanguageSettings> GetLanguageSettings(std::string_view cultureName) override;
    std::vector<const Platform::CultureInfo*> GetSupportedCultures() override;
    bool SetCurrentCulture(const Platform::CultureInfo& culture) override;
    bool SetCurrentCulture(std::string_view cultureName) override;
    bool HasLocalizedString(std::string_view key) override;
    using ILocalizationService::GetLocalizedString;
    std::string GetLocalizedString(std::string_view key) override;
    std::string GetLocalizedString(std::string_view key, const Platform::FormatArgument& arg0) override;
    std::string GetLocalizedString(std::string_view key, std::span<const Platform::FormatArgument> args) override;
    LocalizedStringEntity GetLocalizedStringEntity(std::string_view key) override;

private:
    void ThrowIfNotReady() const;
    std::shared_ptr<ILocalizationProvider> FindProvider(Vornis::IAppHost* appHost) const;
    /// The configured settings, whether or not the service is enabled.
    std::shared_ptr<const ILanguageSettings> LookupLanguageSettings(const Platform::CultureInfo* culture);
    std::shared_ptr<const ILanguageSettings> LookupLanguageSettings(std::string_view cultureName);

    std::shared_ptr<ILocalizationServiceConfig> _config;
    std::shared_ptr<ILocalizationProvider> _provider;
    const Platform::CultureInfo* _currentCulture = nullptr;
    const Platform::CultureInfo* _defaultCulture = nullptr;
    std::shared_ptr<const ILanguageSettings> _currentLanguageSettings;
    std::shared_ptr<const ILanguageSettings> _defaultLanguageSettings;
    bool _isEnabled = false;
    bool _isReady = false;
    Platform::ConcurrentEvent<> _ready;
    Platform::ConcurrentEvent<> _changedCurrentCulture;
};

}  // namespace Wendax::Localization

PLATFORM_TYPE_NAME(Wendax::Localization::LocalizationService, "Wendax.Localization.LocalizationService")
