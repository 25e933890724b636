// The store offers handler on the frame loop's manual clock. Target: a Sync over 200 timed
// products (every one locked, the nearest lock end re-scheduled) under 0.1 ms.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/AppHost.h"
#include "app/CommonAppHostBuilder.h"
#include "app/ioc/ServiceFluentDescriptorExtensions.h"
#include "bench/support/SynchronisedClock.h"
#include "platform/core/Console.h"
#include "platform/runtime/FrameLoop.h"
#include "state/GameSaveData.h"
#include "state/IAPSettings.h"
#include "store/StoreOffersHandler.h"

namespace {

using namespace Game;

// Times the handler's Sync over products that are all locked. Settings and save are filled side by
// side under the same product ids, on a host whose date service is bound to the benchmark's clock
// before it is built. Each iteration syncs with the timer on and then runs one frame with it off.
// The handler lives in an inner block, so it is gone before the data provider and the host are
// taken down.
constexpr int Products = 200;

using BenchSupport::SynchronisedClock;

void SyncOver200TimedProducts(benchmark::State& state) {
    Platform::Console::SetPrinting(false);
    Platform::FrameLoop::Reset(true);
    auto builder = Vornis::AppHost::CreateDefault();
    Vornis::Ioc::ServiceFluentDescriptorExtensions::CreateService(builder->ServiceContainer())
        .SetImplementationInstance(std::static_pointer_cast<Wendax::Timing::IDateTimeService>(std::make_shared<SynchronisedClock>()))
        .ExclusivelyBindTo<Wendax::Timing::IDateTimeService>()
        .AsSingleton();
    auto host = builder->Build();
    Vornis::AppHost::AttachAppHost(host);
    GameSaveData::SetDataProvider(GameSaveData::CreateDataProvider());
    auto& save = *GameSaveData::Instance();
    IAPSettings settings;
    const auto now = Platform::DateTime::UtcNow();
    for (int i = 0; i < Products; ++i) {
        IAPStoreProductSettings product;
        product._productId = "product_" + std::to_string(i);
        product._lockDuration = 3600;
        product._lockConditionType = IAPStoreProductLockConditionType::All;
        product._prices.push_back({{IAPStoreProductPriceType::Free, "", 0}, 1});
        // i % 4 deals the products out evenly, 50 to a section: product 5 goes to the gems.
        auto& sections = settings._iapStoreSettings;
        (i % 4 == 0 ? sections._bucks : i % 4 == 1 ? sections._gems : i % 4 == 2 ? sections._keys : sections._tickets).push_back(product);
        auto& record = save.CreateIAPProductData(product._productId);
        record.purchasesCount = 1;
        record.isLocked = true;
        // All ends count from one now, so they are a second apart: product 0 comes first at 600
        // seconds, product 199 last at 799.
        record.lockDateTime = now.AddSeconds(600 + i);
    }
    {
        StoreOffersHandler handler(settings, save, nullptr);
        auto& loop = Platform::FrameLoop::Instance();
        for (auto _ : state) {
            handler.Sync(true);
            state.PauseTiming();
            loop.RunFrame(Platform::TimeSpan::Zero());  // the replaced delay ends
            state.ResumeTiming();
        }
        // Locks that were evaluated leave a next sync pending; with none, the measured time would
        // not stand for the intended work.
        if (!handler.HasPendingSync()) state.SkipWithError("the locks were not evaluated");
    }
    GameSaveData::SetDataProvider(nullptr);
    Vornis::AppHost::ResetForTests();
}
BENCHMARK(SyncOver200TimedProducts)->Unit(benchmark::kMicrosecond);

}  // namespace
