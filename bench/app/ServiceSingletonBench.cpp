// Cost of reading a service through its cached accessor.
#include <benchmark/benchmark.h>

#include "app/AppHost.h"
#include "app/CommonAppHostBuilder.h"
#include "app/ServiceSingleton.h"
#include "app/ioc/ServiceFluentDescriptorExtensions.h"
#include "platform/runtime/FrameLoop.h"

namespace {
// Times repeated calls of the cached service accessor once an attached host holds a single binding
// for the interface. The setup order matters: attach the host, bind the service, then read it.
struct IBenchService {
    virtual ~IBenchService() = default;
    virtual int Value() const = 0;
};
struct BenchService : IBenchService {
    int Value() const override { return 7; }
};
}  // namespace

static void CachedServiceSingletonRead(benchmark::State& state) {
    Platform::FrameLoop::Reset();
    auto host = Vornis::AppHost::CreateDefault()->Build();
    Vornis::AppHost::AttachAppHost(host);
    Vornis::Ioc::ServiceFluentDescriptorExtensions::CreateService<BenchService>(host->ServiceContainer())
        .ExclusivelyBindTo<IBenchService>()
        .AsSingleton();
    // This first read is untimed, so whatever the accessor does on first use stays out of the
    // loop's figures.
    benchmark::DoNotOptimize(&Vornis::ServiceSingleton<IBenchService>::Instance());
    for (auto _ : state) {
        auto& service = Vornis::ServiceSingleton<IBenchService>::Instance();
        benchmark::DoNotOptimize(&service);
    }
    Vornis::AppHost::ResetForTests();
}
BENCHMARK(CachedServiceSingletonRead);
