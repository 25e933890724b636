// One state pass and one premium pass of the events controller over 200 configured events, 50 of
// them begun (with premium daily rewards), on a synchronised clock: in a player build over the
// configured list, and in a development build over the developer list with 20 moved events.
// Target < 0.2 ms for both passes.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/AppHost.h"
#include "app/CommonAppHostBuilder.h"
#include "app/ioc/ServiceFluentDescriptorExtensions.h"
#include "events/GameEventsController.h"
#include "framework/records/WenGameSettings.h"
#include "platform/core/Console.h"
#include "platform/data/RecordSerializer.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/storage/Resources.h"
#include "services/time/IDateTimeService.h"
#include "state/GameSettings.h"

namespace {

using Platform::DateTime;

/// The device clock, synchronised.
class BenchClock final : public Wendax::Timing::IDateTimeService {
public:
    bool IsEnabled() const override { return true; }
    bool IsReady() const override { return true; }
    bool IsSynchronized() const override { return true; }
    DateTime UtcNow() const override { return DateTime::UtcNow(); }
    Wendax::Timing::SyncStartedEvent& SyncStarted() override { return _started; }
    Wendax::Timing::SyncCompletedEvent& SyncCompleted() override { return _completed; }
    Wendax::Timing::DateTimeEvent& DateTimeChanged() override { return _changed; }
    Wendax::Timing::DateTimeEvent& SyncStateChanged() override { return _state; }
    Platform::Task<void> SynchronizeAsync(Platform::CancellationToken) override { co_return; }
    Platform::Task<std::optional<DateTime>> GetVerifiedDateTimeAsync(bool, Platform::CancellationToken) override {
        co_return DateTime::UtcNow();
    }

private:
    Wendax::Timing::SyncStartedEvent _started;
    Wendax::Timing::SyncCompletedEvent _completed;
    Wendax::Timing::DateTimeEvent _changed;
    Wendax::Timing::DateTimeEvent _state;
};

std::string SpecificStart(DateTime start) {
    return R"({"dateTimeType": 0, "specificTime": {"year": )" + std::to_string(start.Year()) + R"(, "month": )" +
           std::to_string(start.Month()) + R"(, "day": )" + std::to_string(start.Day()) + R"(, "hour": )" +
           std::to_string(start.Hour()) + "}}";
}

/// 200 events: the first 50 running for a year with premium settings, the rest starting next year.
std::string Settings() {
    const auto now = DateTime::UtcNow();
    std::string events, premium;
    for (int i = 0; i < 200; ++i) {
        const bool running = i < 50;
        const auto start = running ? now.AddDays(-10) : now.AddDays(400);
        events += std::string(i ? ", " : "") + R"({"_id": "e)" + std::to_string(i) + R"(", "_startDateTime": )" + SpecificStart(start) +
                  R"(, "_duration": 31536000})";
        if (running)
            premium += std::string(i ? ", " : "") + R"({"eventId": "e)" + std::to_string(i) +
                       R"(", "dailyRewardsRefreshInterval": 86400, "dailyRewards": []})";
    }
    return R"({"_events": [)" + events + R"(], "_eventsPremiumSettings": [)" + premium + "]}";
}

void BM_StateAndPremiumPass(benchmark::State& state) {
    const bool development = state.range(0) != 0;
    // The empty hub reports each block it lacks; only the benchmark's own lines are of interest.
    Platform::Console::SetPrintThreshold(Platform::LogType::Exception);
    Platform::FrameLoop::Reset();
    Platform::Resources::RegisterText("GameSettings", "{}");
    Wendax::WenGameSettings<>::SetAssetType<Game::GameSettings>();
    if (auto* hub = Wendax::WenGameSettings<>::Instance())
        hub->SetBuildConfiguration(development ? Wendax::BuildConfiguration::Development : Wendax::BuildConfiguration::Release);
    // Attached once for the whole program: the controller reaches the clock through it.
    static std::shared_ptr<Vornis::IAppHost> host;
    if (!host) {
        auto builder = Vornis::AppHost::CreateDefault();
        Vornis::Ioc::ServiceFluentDescriptorExtensions::CreateService(builder->ServiceContainer())
            .SetImplementationInstance(std::static_pointer_cast<Wendax::Timing::IDateTimeService>(std::make_shared<BenchClock>()))
            .ExclusivelyBindTo<Wendax::Timing::IDateTimeService>()
            .AsSingleton();
        host = builder->Build();
        Vornis::AppHost::AttachAppHost(host);
    }
    {
        auto settings = Platform::RecordSerializer::FromJson<Game::GameEventsSettings>(Settings());
        if (!settings) {
            state.SkipWithError("the settings do not read");
            return;
        }
        Game::GameEventsData data;
        if (development) {
            // 20 of the future events moved a day later still.
            data.DebugData.emplace();
            for (int i = 50; i < 70; ++i) {
                auto copy = settings->Events()[static_cast<std::size_t>(i)].Clone();
                copy.SetDuration(copy.Duration() + 86400);
                data.DebugData->ModifiedEvents.push_back(copy);
            }
        }
        Game::GameEventsController events(data, *settings);
        if (events.ActiveEvents().size() != 50) state.SkipWithError("50 events should have begun");
        for (auto _ : state) events.Sync(true);
    }
    Platform::FrameLoop::Reset();
}

BENCHMARK(BM_StateAndPremiumPass)->Arg(0)->Arg(1)->ArgName("development")->Unit(benchmark::kMicrosecond);

}  // namespace
