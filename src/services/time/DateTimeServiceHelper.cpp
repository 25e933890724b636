/*
 * Sets up the network clock and passes its verified changes on to the rest of the game. Both event
 * handlers end in one function, which moves the game clock and then re-syncs the controllers.
 * These are reached through a stored accessor that is asked anew each time, so its answer may
 * change as the game runs.
 */
#include "services/time/DateTimeServiceHelper.h"

#include <memory>

#include "framework/EngineConsoleLogger.h"
#include "platform/core/ProcessState.h"
#include "sdk/ZentrikLogger.h"
#include "services/time/GalvoraDateTimeProvider.h"
#include "services/time/NtpDateTimeProvider.h"
#include "services/time/TimeManager.h"

namespace Wendax {

namespace {

std::function<ITimedControllers*()> g_timedControllers;
// Once the reset has dropped the accessor, verified events still move the game clock but reach no
// controller.
const Platform::ProcessStateRegistration g_reset(Platform::ProcessLayer::Services,
                                                 [] { g_timedControllers = nullptr; });

void Resync(ITimedController* controller) {
    if (controller) controller->Sync(true);
}

}  // namespace

void DateTimeServiceHelper::Configure(Timing::DateTimeServiceConfig& config) {
    config.Enabled = true;
    // The service takes the first usable time in list order, so a later provider is asked only
    // when those before it gave none.
    config.Providers.push_back(std::make_shared<Timing::GalvoraDateTimeProvider>());
    config.Providers.push_back(std::make_shared<Timing::NtpDateTimeProvider>(Timing::NtpDateTimeProvider::GoogleNtpServer()));
    config.Providers.push_back(
        std::make_shared<Timing::NtpDateTimeProvider>(Timing::NtpDateTimeProvider::MicrosoftNtpServer()));
    // Both at Error: the clock's information, warning and debug lines reach neither.
    config.Loggers.push_back(std::make_shared<Loggers::EngineConsoleLogger>(Loggers::LogLevel::Error));
    config.Loggers.push_back(std::make_shared<ZentrikSdk::ZentrikLogger>("date_time_service", Loggers::LogLevel::Error));
    // Free functions: they may stay as long as the events do (they move to the service).
    config.SyncStateChanged.SubscribeForever(&OnDateTimeSyncStateChanged);
    config.DateTimeChanged.SubscribeForever(&OnDateTimeChanged);
}

void DateTimeServiceHelper::OnDateTimeSyncStateChanged(Platform::DateTime, bool verified) { SyncDependentServices(verified); }

void DateTimeServiceHelper::OnDateTimeChanged(Platform::DateTime, bool verified) { SyncDependentServices(verified); }

// One synchronisation can raise both events, when it makes the clock verified and also changes the
// deviation, so this may run twice in a row.
void DateTimeServiceHelper::SyncDependentServices(bool verified) {
    if (!verified) return;
    // Comes before the null check, so the game clock moves even while there are no controllers.
    TimeManager::SynchronizeTime();
    auto* controllers = g_timedControllers ? g_timedControllers() : nullptr;
    if (!controllers) return;
    Resync(controllers->StoreOffersHandler());
    Resync(controllers->GameEventsController());
    Resync(controllers->RecyclingController());
    Resync(controllers->HouseOffersController());
}

void DateTimeServiceHelper::SetTimedControllers(std::function<ITimedControllers*()> accessor) {
    g_timedControllers = std::move(accessor);
}

}  // namespace Wendax
