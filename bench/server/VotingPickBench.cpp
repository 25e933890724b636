// The local server's pick of designs to vote on among 10,000 designs of other players, with 20
// ids excluded, as GET /v1/room_design/voting runs it. Target: under 10 ms.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "server/LocalServer.h"

namespace {

void VotingPickAmongTenThousandDesigns(benchmark::State& state) {
    Server::LocalServer server;
    server.Start();
    auto& publisher = server.Publisher();
    std::vector<std::string> excluded;
    for (int i = 0; i < 10'000; ++i) {
        auto id = publisher.AddDesign("player-" + std::to_string(i % 500), "room_" + std::to_string(i % 7), "Player", i % 12,
                                      "H4sIAAAAAAAA");
        if (i < 20) excluded.push_back(id);
    }
    std::size_t picked = 0;
    for (auto _ : state) {
        auto designs = publisher.PickForVoting("player-0", 2, excluded);
        picked += designs.size();
        benchmark::DoNotOptimize(designs);
    }
    if (picked == 0) state.SkipWithError("nothing picked");
    state.SetLabel("target < 10 ms");
}

BENCHMARK(VotingPickAmongTenThousandDesigns)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
