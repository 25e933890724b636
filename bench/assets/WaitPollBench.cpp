// One frame that polls 1,000 asset-system waits whose operations are still running (each
// resumes, samples its sink when due and yields again). Target: under 0.2 ms.
#include <benchmark/benchmark.h>

#include <vector>

#include "assets/AddressableUtils.h"
#include "platform/assets/AssetSystemState.h"
#include "platform/runtime/FrameLoop.h"

namespace {

using Platform::Assets::AsyncOperationHandle;

void PollAThousandWaitsInOneFrame(benchmark::State& state) {
    Platform::FrameLoop::Reset();
    auto& loop = Platform::FrameLoop::Instance();
    // Operations that finish only when their source is set, which it never is here.
    std::vector<Platform::TaskCompletionSource<bool>> sources(1000);
    std::vector<Platform::Task<void>> waits;
    for (auto& source : sources) {
        auto operation = std::make_shared<Platform::Assets::Detail::AsyncWorkOperation<bool>>("pending");
        operation->Start(source.GetTask());
        waits.push_back(Wendax::Assets::AddressableUtils::WaitForOperationCompleteAsync(
            AsyncOperationHandle<>(operation), nullptr, false, {}));
    }
    loop.RunFrame();
    for (auto _ : state) loop.RunFrame();
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * 1000);
    Platform::FrameLoop::Reset();
}

}  // namespace

BENCHMARK(PollAThousandWaitsInOneFrame)->Unit(benchmark::kMicrosecond);
