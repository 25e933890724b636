/*
 * Builds the fixed texts and configurations that the localization tests start from. Set-up pins
 * the process default culture to en-US, where a service run with this provider then starts, unless
 * the configuration names another culture.
 */
#include "LocalizationTestSupport.h"

namespace LocalizationTests {

using namespace Wendax::Localization;

const Platform::CultureInfo& Culture(const char* name) { return Platform::CultureCatalog::GetCulture(name); }

void LocalizationTest::SetUp() { Platform::CultureCatalog::SetDefaultCulture(&Culture("en-US")); }

std::shared_ptr<InMemoryLocalizationProvider> LocalizationTest::MakeProvider() {
    auto provider = std::make_shared<InMemoryLocalizationProvider>();
    provider->SetLocalizedStrings("en-US", {{"hello", "Hello"}, {"score", "{0} of {1}"}, {"coins", "{0:N2} coins"}});
    provider->SetLocalizedStrings("de-DE", {{"hello", "Hallo"}, {"only_de", "Nur Deutsch"}, {"price", "{0}"}});
    // Differs from the en-US start on purpose: a text reached by fallback can then be told apart
    // by its de-DE culture.
    provider->SetDefaultCulture(Culture("de-DE"));
    return provider;
}

std::shared_ptr<LocalizationServiceConfig> LocalizationTest::MakeConfig(std::shared_ptr<ILocalizationProvider> provider,
                                                                        bool allowCultureFallback, bool allowKeyReturn) {
    auto config = std::make_shared<LocalizationServiceConfig>();
    config->SetLocalizationProvider(std::move(provider));
    config->SetAllowCultureFallback(allowCultureFallback);
    config->SetAllowKeyReturn(allowKeyReturn);
    return config;
}

}  // namespace LocalizationTests
