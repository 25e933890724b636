// One main-loop pass of 1,000 calls waiting for a connection that is still opening: each wakes,
// looks at its tokens and the status, and yields to the next pass. Target: under 0.2 ms.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "backend/connection/BackendClientData.h"
#include "backend/connection/Connection.h"
#include "bench/support/AllocationCounter.h"
#include "platform/data/Base64.h"
#include "platform/gamebackend/Client.h"
#include "platform/gamebackend/HttpAdapter.h"
#include "platform/runtime/FrameLoop.h"

namespace {

/// A server that has not answered yet: every request stays on its way.
class SilentAdapter final : public Platform::GameBackend::IHttpAdapter {
public:
    Platform::Task<std::string> SendAsync(Platform::GameBackend::AdapterRequest, Platform::CancellationToken) override {
        _pending.emplace_back();
        return _pending.back().GetTask();
    }

private:
    std::vector<Platform::TaskCompletionSource<std::string>> _pending;
};

/// A token of the backend's form for user "u1" (its signature is never checked here).
std::string Token() {
    std::string claims = Platform::Base64::EncodeText(R"({"uid":"u1","exp":4102444800})");
    for (auto& c : claims) c = c == '+' ? '-' : c == '/' ? '_' : c;
    while (!claims.empty() && claims.back() == '=') claims.pop_back();
    return "e30." + claims + ".c2ln";
}

void PassOfAThousandCallsWaitingOnAnOpeningConnection(benchmark::State& state) {
    Platform::FrameLoop::Reset();
    auto& loop = Platform::FrameLoop::Instance();
    auto client = std::make_shared<Platform::GameBackend::Client>("http", "127.0.0.1", 7350, "key",
                                                                  std::make_shared<SilentAdapter>(), false);
    auto data = std::make_shared<Galvora::ConnectionDataStub>();
    data->SetAuthToken(Token());
    auto connection = Galvora::Connection::Create(client, {}, data, nullptr);
    auto open = connection->OpenAsync();
    std::vector<Platform::Task<void>> calls;
    calls.reserve(1000);
    for (int i = 0; i < 1000; ++i)
        calls.push_back(connection->ExecuteAsync(
            [](const Galvora::BackendClientPtr&, const Galvora::BackendSessionPtr&, Platform::CancellationToken) {
                return Platform::CompletedTask();
            }));
    loop.RunFrame();
    const auto allocations = BenchSupport::Allocations();
    for (auto _ : state) loop.RunFrame();
    state.counters["allocations_per_pass"] = static_cast<double>(BenchSupport::Allocations() - allocations) /
                                             static_cast<double>(state.iterations());
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * 1000);
    if (connection->Status() != Galvora::ConnectionStatus::Opening) state.SkipWithError("the connection left Opening");
    Platform::FrameLoop::Reset();
}

}  // namespace

BENCHMARK(PassOfAThousandCallsWaitingOnAnOpeningConnection)->Unit(benchmark::kMicrosecond);
