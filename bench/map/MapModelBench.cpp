// The map model on the frame loop's manual clock. Targets: a Sync pass over 1,000 objects with
// 200 running timers under 200 µs; the product unlocks' reaction to one completed object, with
// 500 products in 50 groups, under 50 µs; the house sale's Sync over 50 houses on sale under
// 100 µs.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/AppHost.h"
#include "app/CommonAppHostBuilder.h"
#include "app/ioc/ServiceFluentDescriptorExtensions.h"
#include "map/HouseOffersController.h"
#include "map/MapObjectsController.h"
#include "map/ProductsUnlockHandler.h"
#include "platform/core/Console.h"
#include "platform/runtime/FrameLoop.h"
#include "services/time/DateTimeServiceEvents.h"
#include "state/HouseOffersData.h"
#include "state/HouseOffersSettings.h"
#include "state/MapSettings.h"
#include "state/ProductsSettings.h"
#include "state/RenovationMapData.h"

namespace {

using namespace Game;

/// The device clock of the manual time, always synchronised.
class SynchronisedClock final : public Wendax::Timing::DateTimeServiceEvents {
public:
    bool IsEnabled() const override { return true; }
    bool IsReady() const override { return true; }
    bool IsSynchronized() const override { return true; }
    Platform::DateTime UtcNow() const override { return Platform::DateTime::UtcNow(); }
    Platform::Task<void> SynchronizeAsync(Platform::CancellationToken) override { co_return; }
    Platform::Task<std::optional<Platform::DateTime>> GetVerifiedDateTimeAsync(bool, Platform::CancellationToken) override {
        co_return UtcNow();
    }
};

/// A host whose container holds the clock (the map model reads nothing else of it), and the
/// map's record and settings blocks.
struct MapWorld {
    MapWorld() {
        Platform::Console::SetPrinting(false);
        Platform::FrameLoop::Reset(true);
        auto builder = Vornis::AppHost::CreateDefault();
        Vornis::Ioc::ServiceFluentDescriptorExtensions::CreateService(builder->ServiceContainer())
            .SetImplementationInstance(std::static_pointer_cast<Wendax::Timing::IDateTimeService>(std::make_shared<SynchronisedClock>()))
            .ExclusivelyBindTo<Wendax::Timing::IDateTimeService>()
            .AsSingleton();
        host = builder->Build();
        Vornis::AppHost::AttachAppHost(host);
    }
    ~MapWorld() { Vornis::AppHost::ResetForTests(); }
    std::shared_ptr<Vornis::IAppHost> host;
    MapSettings settings;
    ProductsSettings products;
    RenovationMapData data;
};

constexpr int Objects = 1'000;
constexpr int Timers = 200;

void SyncWithRunningTimers(benchmark::State& state) {
    MapWorld world;
    auto& [host, settings, products, data] = world;
    const auto now = Platform::DateTime::UtcNow();
    for (int i = 0; i < Objects; ++i) {
        const auto id = "object_" + std::to_string(i);
        settings._objects.push_back(id);
        RenovationMapObjectData record;
        record.StateType = MapObjectStateType::Unlocked;
        if (i % (Objects / Timers) == 0) {
            settings._reconstructedObjects.push_back({{id}, 3'600.0f + static_cast<float>(i), {}});
            record.StateType = MapObjectStateType::Reconstructing;
            record.ReconstructionStartTime = now;
        }
        data.Objects.insert_or_assign(id, record);
    }
    MapObjectsController map(data, settings, products);
    auto& loop = Platform::FrameLoop::Instance();
    for (auto _ : state) {
        map.Sync(true);
        state.PauseTiming();
        loop.RunFrame(Platform::TimeSpan::Zero());  // the replaced delay ends
        state.ResumeTiming();
    }
    if (!map.HasPendingDelay() || !map.PendingCompletions().empty()) state.SkipWithError("the timers were not evaluated");
}
BENCHMARK(SyncWithRunningTimers)->Unit(benchmark::kMicrosecond);

constexpr int Groups = 50;
constexpr int ProductsPerGroup = 10;

// Each group's products wait for the group's gate and a key object of their own: completing one
// gate asks its ten products, which stay locked, so every pass does the same work.
void ReactionToOneCompletedObject(benchmark::State& state) {
    MapWorld world;
    auto& [host, settings, products, data] = world;
    for (int g = 0; g < Groups; ++g) {
        for (int p = 0; p < ProductsPerGroup; ++p) {
            const auto id = "product_" + std::to_string(g) + "_" + std::to_string(p);
            ProductUnlockGroupCondition group;
            group.conditionType = ProductUnlockConditionType::CompleteMapObject;
            group.groupConditionType = ProductUnlockConditionGroupType::All;
            group.conditions = {{"gate_" + std::to_string(g)}, {"key_" + id}};
            products._unlockDescriptors.push_back({{id}, IngameProductType::MapObject, {group}});
        }
    }
    data.CompletedObjects.Add("gate_7");
    MapObjectsController map(data, settings, products);
    auto& handler = ProductsUnlockHandler::Instance();
    handler.Initialize(products, map);
    for (auto _ : state) handler.MapObjectsController_OnObjectStateChanged(map, "gate_7", true);
    if (map.IsObjectUnlocked("product_7_0")) state.SkipWithError("a product unlocked");
    handler.Deinit();
}
BENCHMARK(ReactionToOneCompletedObject)->Unit(benchmark::kMicrosecond);

constexpr int HousesOnSale = 50;

// Every house waits for its next buyer at a time of its own, so each pass only finds the nearest.
void HouseOffersSync(benchmark::State& state) {
    MapWorld world;
    HouseOffersSettings settings;
    HouseOffersData data;
    OfferSettings offer;
    offer._waitingTime = 30.0f;
    settings._defaultOffersSettings._randomOffers = {offer};
    const auto now = Platform::DateTime::UtcNow();
    for (int i = 0; i < HousesOnSale; ++i) {
        const auto id = "house_" + std::to_string(i);
        settings._houseOffers.push_back({id, OffersSettings{{offer}, {offer, offer}}});
        data.HouseOffers.push_back({.HouseId = id,
                                    .State = i % 2 ? HouseOfferState::OfferIsReady : HouseOfferState::WaitingOffer,
                                    .OfferTime = now.AddMinutes(10.0 + i),
                                    .SummaryOfferNumber = i % 2,
                                    .PredefinedOfferNumber = i % 2});
    }
    HouseOffersController offers(data, settings, [] { return nullptr; });
    auto& loop = Platform::FrameLoop::Instance();
    for (auto _ : state) {
        offers.Sync(true);
        state.PauseTiming();
        loop.RunFrame(Platform::TimeSpan::Zero());  // the replaced delay ends
        state.ResumeTiming();
    }
    if (!offers.HasPendingDelay() || data.HouseOffers[1].SummaryOfferNumber != 1) state.SkipWithError("the offers were not evaluated");
}
BENCHMARK(HouseOffersSync)->Unit(benchmark::kMicrosecond);

}  // namespace
