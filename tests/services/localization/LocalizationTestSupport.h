#pragma once
// Shared set-up of localization tests: a clean service, process culture and frame loop per test.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/culture/CultureCatalog.h"
#include "services/localization/InMemoryLocalizationProvider.h"
#include "services/localization/LocalizationService.h"
#include "services/localization/LocalizationServiceConfig.h"
#include "support/FrameLoopFixture.h"

namespace LocalizationTests {

const Platform::CultureInfo& Culture(const char* name);

/// Every test starts with a fresh LocalizationService::Instance, no host and the process default
/// culture set to "en-US" (so results do not depend on the machine's locale).
class LocalizationTest : public TestSupport::FrameLoopTest {
protected:
    void SetUp() override;

    Wendax::Localization::LocalizationService& Service() { return Wendax::Localization::LocalizationService::Instance(); }

    /// A provider with "en-US" (current) and "de-DE" (default) and a few texts in each:
    /// "hello" in both, "only_de" in "de-DE" only, "price" = "{0}" in "de-DE" only,
    /// "score" = "{0} of {1}" and "coins" = "{0:N2} coins" in "en-US".
    static std::shared_ptr<Wendax::Localization::InMemoryLocalizationProvider> MakeProvider();
    /// A configuration with the provider and both flags as given.
    static std::shared_ptr<Wendax::Localization::LocalizationServiceConfig> MakeConfig(
        std::shared_ptr<Wendax::Localization::ILocalizationProvider> provider, bool allowCultureFallback = true,
        bool allowKeyReturn = true);
};

}  // namespace LocalizationTests
