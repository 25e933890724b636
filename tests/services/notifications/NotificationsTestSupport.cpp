/*
 * Pins the surroundings the notification tests depend on, so results do not vary with the
 * machine's time zone or language.
 */
#include "NotificationsTestSupport.h"

#include <gtest/gtest.h>

#include "platform/core/Clock.h"
#include "platform/culture/CultureCatalog.h"
#include "services/localization/InMemoryLocalizationProvider.h"
#include "services/localization/LocalizationService.h"
#include "services/localization/LocalizationServiceConfig.h"
#include "services/notifications/LocalNotificationsService.h"

namespace NotificationsTests {

using namespace Wendax::Localization;

void NotificationsTest::SetUp() {
    // Gives local times a fixed meaning: 12:00 local is 10:00 UTC.
    Platform::Clock::SetLocalUtcOffset(Platform::TimeSpan::FromHours(2));
    // The strings below are registered under this culture; the two have to agree for the lookups
    // to find them.
    Platform::CultureCatalog::SetDefaultCulture(&Platform::CultureCatalog::GetCulture("en-US"));
    auto provider = std::make_shared<InMemoryLocalizationProvider>();
    provider->SetLocalizedStrings("en-US", {{"notification_key_1", "Your tools are ready!"},
                                            {"notification_key_2", "Your energy is full!"}});
    auto config = std::make_shared<LocalizationServiceConfig>();
    config->SetLocalizationProvider(provider);
    LocalizationService::Instance().Run(nullptr, config);
}

void NotificationsTest::StartSharedService(Wendax::LocalNotifications::LocalNotificationsServiceConfig config) {
    auto run = Wendax::LocalNotifications::LocalNotificationsService::SharedInstance()->RunAsync(std::move(config), {});
    Drive(run);
    // Also fails when the task is still unfinished after Drive's 20 frames, so a stuck start
    // cannot hang the test.
    ASSERT_TRUE(run.IsCompletedSuccessfully());
}

}  // namespace NotificationsTests
