#include "services/localization/LocalizationService.h"

#include "app/AppHost.h"
#include "app/HostStateRegistration.h"
#include "app/IAppHost.h"
#include "app/ioc/IServiceContainer.h"
#include "app/ioc/ServiceProviderExtensions.h"
#include "platform/core/Errors.h"
#include "platform/culture/CompositeFormatter.h"
#include "platform/culture/CultureCatalog.h"
#include "services/localization/LocalizationProviderStub.h"

namespace Wendax::Localization {
namespace {

std::shared_ptr<LocalizationService>& InstanceSlot() {
    static std::shared_ptr<LocalizationService> instance;
    return instance;
}

bool SameCulture(const Platform::CultureInfo* a, const Platform::CultureInfo* b) {
    return a == b || (a && b && *a == *b);
}

}  // namespace

LocalizationService& LocalizationService::Instance() { return *SharedInstance(); }

std::shared_ptr<LocalizationService> LocalizationService::SharedInstance() {
    auto& slot = InstanceSlot();
    if (!slot) {
        static const Vornis::HostStateRegistration reset([] { ResetForTests(); });
        slot = std::make_shared<LocalizationService>();
    }
    return slot;
}

void LocalizationService::ResetForTests() { InstanceSlot().reset(); }

void LocalizationService::Run(Vornis::IAppHost* appHost, std::shared_ptr<ILocalizationServiceConfig> config) {
    _config = std::move(config);
    bool enabled = false;
    if (_config) {
        _provider = FindProvider(appHost);
        enabled = _provider != nullptr;
    }
    if (!_provider) _provider = std::make_shared<LocalizationProviderStub>();

    _defaultCulture = _provider->DefaultCulture();
    if (!_defaultCulture) _defaultCulture = &Platform::CultureCatalog::GetCulture("en-US");
    _defaultLanguageSettings = LookupLanguageSettings(_defaultCulture);

    const Platform::CultureInfo* wanted = _config ? _config->CurrentCulture() : nullptr;
    if (!wanted) wanted = &Platform::CultureCatalog::CurrentCulture();
    // A provider that cannot serve the wanted culture decides the start culture itself.
    if (!SameCulture(wanted, _provider->CurrentCulture()) && !_provider->TryChangeCurrentCulture(*wanted))
        wanted = _provider->CurrentCulture();

    _currentCulture = wanted;
    _currentLanguageSettings = LookupLanguageSettings(_currentCulture);
    if (_currentCulture) Platform::CultureCatalog::SetDefaultCulture(_currentCulture);

    _isEnabled = enabled;
    _isReady = true;
    _ready.Raise();
}

std::shared_ptr<ILocalizationProvider> LocalizationService::FindProvider(Vornis::IAppHost* appHost) const {
    if (auto provider = _config->LocalizationProvider()) return provider;
    if (!appHost) return nullptr;
    return Vornis::Ioc::ServiceProviderExtensions::GetService<ILocalizationProvider>(appHost->ServiceContainer());
}

const Platform::CultureInfo& LocalizationService::CurrentCulture() const {
    return _currentCulture ? *_currentCulture : Platform::CultureCatalog::CurrentCulture();
}

std::string LocalizationService::CurrentCultureName() const { return CurrentCulture().Name(); }

std::optional<std::string> LocalizationService::DefaultCultureName() const {
    if (!_defaultCulture) return std::nullopt;
    return _defaultCulture->Name();
}

std::shared_ptr<const ILanguageSettings> LocalizationService::LookupLanguageSettings(const Platform::CultureInfo* culture) {
    if (!_config || !culture) return nullptr;
    auto collection = _config->LanguageSettings();
    if (auto settings = collection->Find(culture->Name())) return settings;
    return collection->Find(culture->TwoLetterISOLanguageName());
}

std::shared_ptr<const ILanguageSettings> LocalizationService::LookupLanguageSettings(std::string_view cultureName) {
    if (!_config) return nullptr;
    auto collection = _config->LanguageSettings();
    if (auto settings = collection->Find(cultureName)) return settings;
    const auto dash = cultureName.find('-');
    if (dash == std::string_view::npos) return nullptr;
    return collection->Find(cultureName.substr(0, dash));
}

std::shared_ptr<const ILanguageSettings> LocalizationService::GetLanguageSettings(const Platform::CultureInfo& culture) {
    ThrowIfNotReady();
    return _isEnabled ? LookupLanguageSettings(&culture) : nullptr;
}

std::shared_ptr<const ILanguageSettings> LocalizationService::GetLanguageSettings(std::string_view cultureName) {
    ThrowIfNotReady();
    return _isEnabled ? LookupLanguageSettings(cultureName) : nullptr;
}

std::vector<const Platform::CultureInfo*> LocalizationService::GetSupportedCultures() {
    ThrowIfNotReady();
    if (!_isEnabled) return {};
    return _provider->GetSupportedCultures();
}

bool LocalizationService::SetCurrentCulture(const Platform::CultureInfo& culture) {
    ThrowIfNotReady();
    if (culture == CurrentCulture()) return true;
    if (!_provider->TryChangeCurrentCulture(culture)) return false;
    _currentCulture = &culture;
    _currentLanguageSettings = GetLanguageSettings(culture);
    Platform::CultureCatalog::SetDefaultCulture(&culture);
    _changedCurrentCulture.Raise();
    return true;
}

bool LocalizationService::SetCurrentCulture(std::string_view cultureName) {
    ThrowIfNotReady();
    return SetCurrentCulture(Platform::CultureCatalog::GetCulture(cultureName));
}

bool LocalizationService::HasLocalizedString(std::string_view key) {
    ThrowIfNotReady();
    return _provider->HasLocalizedString(key);
}

std::string LocalizationService::GetLocalizedString(std::string_view key) {
    return GetLocalizedStringEntity(key).Value;
}

std::string LocalizationService::GetLocalizedString(std::string_view key, const Platform::FormatArgument& arg0) {
    return GetLocalizedString(key, std::span<const Platform::FormatArgument>(&arg0, 1));
}

std::string LocalizationService::GetLocalizedString(std::string_view key, std::span<const Platform::FormatArgument> args) {
    const auto entity = GetLocalizedStringEntity(key);
    // Numbers follow the culture of the text actually shown, which may be a fallback culture.
    return Platform::CompositeFormatter::Format(*entity.Culture, entity.Value, args);
}

LocalizedStringEntity LocalizationService::GetLocalizedStringEntity(std::string_view key) {
    ThrowIfNotReady();
    auto result = _provider->GetLocalizedString(key);
    const Platform::CultureInfo& current = CurrentCulture();
    // A provider that names no culture is taken at its word as serving the current one.
    if (result && !result->Culture) result->Culture = &current;
    if (result && *result->Culture == current)
        return {result->Culture, _currentLanguageSettings, std::move(result->Value)};
    if (result && (!_config || _config->AllowCultureFallback()))
        return {result->Culture, GetLanguageSettings(*result->Culture), std::move(result->Value)};
    if (!_config || _config->AllowKeyReturn()) return {&current, _currentLanguageSettings, std::string(key)};
    throw Platform::KeyNotFoundException("Failed to resolve localization key '" + std::string(key) + "'.");
}

void LocalizationService::ThrowIfNotReady() const {
    if (!_isReady) throw Platform::InvalidOperationException("LocalizationService is not yet ready.");
}

}  // namespace Wendax::Localization
