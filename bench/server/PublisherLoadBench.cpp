// 200 players at once on the publisher's routes of the in-process local server (its store on
// disk): each asks for designs to vote on, votes on them and submits a design of its own, over
// and over. The answer times of every request give the percentiles. Target: p99 under 250 ms.
#include <benchmark/benchmark.h>
#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Errors.h"
#include "platform/data/Base64.h"
#include "platform/storage/FileSystem.h"
#include "server/LocalServer.h"

namespace {

using nlohmann::json;
using Clock = std::chrono::steady_clock;

// Starts a server on a temporary folder, seeds it with designs and signs in one device per player
// before the measured loop. Each player is a thread running Play, which collects its times locally
// and merges them into a shared Latencies at the end. Once all threads have joined, the
// percentiles are published as counters, and any failed request marks the run as an error.
constexpr const char* Key = "bench-server-key";
constexpr int Players = 200;
// Each round sends three requests, so one pass times 200 * 8 * 3 = 4,800.
constexpr int Rounds = 8;
constexpr int SeededDesigns = 400;

// The mutex guards both other fields while players are running.
struct Latencies {
    std::mutex mutex;
    std::vector<double> milliseconds;
    int failures = 0;
};

// Sorts its own copy and rounds the rank down: for 4,800 values and a share of 0.99, 0.99 * 4799 =
// 4751.01 picks index 4751. A share of 1.0 gives the largest value.
double Percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1));
    return values[index];
}

/// One player's rounds: voting candidates, the votes on them, a design of its own.
void Play(int port, const std::string& token, const std::string& design, Latencies& latencies) {
    httplib::Client client("127.0.0.1", port);
    client.set_read_timeout(std::chrono::seconds(60));
    const httplib::Headers headers{{"Authorization", "Bearer " + token}};
    std::vector<double> own;
    int failures = 0;
    // Failed requests leave their time in the list too; no answer at all and any status but 200
    // both count as failures.
    auto timed = [&](auto&& request) {
        const auto start = Clock::now();
        auto result = request();
        own.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        if (!result || result->status != 200) ++failures;
        return result;
    };
    for (int round = 0; round < Rounds; ++round) {
        auto candidates = timed([&] { return client.Get("/api/bench/v1/room_design/voting?count=2", headers); });
        // Only the first candidate wins, as votes is still empty when its entry is built. Without
        // usable candidates the empty array is posted all the same, which keeps three requests a
        // round.
        json votes = json::array();
        if (candidates && candidates->status == 200)
            for (const auto& candidate : json::parse(candidates->body, nullptr, false))
                votes.push_back({{"design_id", candidate.value("design_id", "")}, {"win", votes.empty()}});
        timed([&] { return client.Post("/api/bench/v1/room_design/submit", headers, votes.dump(), "application/json"); });
        timed([&] { return client.Post("/api/bench/v1/room_design", headers, design, "application/json"); });
    }
    // Locked once per player, after its last request, so waiting for the mutex is in no measured
    // time.
    std::lock_guard lock(latencies.mutex);
    latencies.milliseconds.insert(latencies.milliseconds.end(), own.begin(), own.end());
    latencies.failures += failures;
}

void PublisherRoutesAt200Players(benchmark::State& state) {
    const std::string folder = Platform::FileSystem::CreateTemporaryFolder("publisher-load-");
    {
        Server::LocalServerOptions options;
        options.dataDir = folder;
        options.backend.ServerKey = Key;
        Server::LocalServer server(options);
        server.Start();
        const std::string data(1024, 'A');
        for (int i = 0; i < SeededDesigns; ++i) server.Publisher().AddDesign("seed-" + std::to_string(i), "room_1", "Seed", 1, data);
        std::vector<std::string> tokens;
        httplib::Client signIn("127.0.0.1", server.Port());
        // Basic credentials are "user:password"; the server key is the user and the password is
        // empty.
        const httplib::Headers keyAuth{{"Authorization", "Basic " + Platform::Base64::EncodeText(std::string(Key) + ":")}};
        for (int i = 0; i < Players; ++i) {
            auto answer = signIn.Post("/backend/v1/auth/device?create=true", keyAuth,
                                      json{{"id", "bench-device-" + std::to_string(i)}}.dump(), "application/json");
            tokens.push_back(answer ? json::parse(answer->body).value("token", "") : "");
        }
        // Serialised once and shared read-only by all players.
        const std::string design = json{{"room_id", "room_1"}, {"username", "Bench"}, {"avatar_id", 1}, {"data", data}}.dump();

        for (auto _ : state) {
            Latencies latencies;
            std::vector<std::thread> players;
            // The threads hold latencies and design by reference, which is valid because they are
            // joined before either goes out of scope.
            for (const auto& token : tokens)
                players.emplace_back([&, token] { Play(server.Port(), token, design, latencies); });
            for (auto& player : players) player.join();
            if (latencies.failures > 0) state.SkipWithError("some requests were not answered 200");
            state.counters["requests"] = static_cast<double>(latencies.milliseconds.size());
            state.counters["p50_ms"] = Percentile(latencies.milliseconds, 0.50);
            state.counters["p99_ms"] = Percentile(latencies.milliseconds, 0.99);
            state.counters["max_ms"] = Percentile(latencies.milliseconds, 1.0);
        }
        state.counters["limit_p99_ms"] = 250;
        // The server is stopped, and destroyed at the end of this block, before its data folder is
        // deleted.
        server.Stop();
    }
    Platform::FileSystem::DeleteTree(folder);
}

}  // namespace

// Real time, because the work runs on other threads while this one waits in join.
BENCHMARK(PublisherRoutesAt200Players)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
