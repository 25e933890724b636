// A read of 100 storage objects by key through the backend client library on the in-process
// local server, answered and handed back to the main thread. Target: under 20 ms.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/gamebackend/Client.h"
#include "platform/gamebackend/HttpAdapter.h"
#include "platform/runtime/FrameLoop.h"
#include "server/LocalServer.h"

namespace {

// Times a storage read as a full round trip to a server started in this same process. The setup
// signs a device in, fetches its account and writes the objects once, so the timed loop does
// nothing but read them back and check their number. Each client call gives a task, and Wait runs
// frames of the shared loop until it completes, which fixes the order: session, account, write,
// read.
constexpr const char* Key = "bench-server-key";
constexpr int Keys = 100;

template <class T>
T Wait(Platform::FrameLoop& loop, Platform::Task<T>& task) {
    while (!task.IsCompleted()) loop.RunFrame(Platform::TimeSpan::Zero());
    // A failed task is rethrown here, so a failing setup step ends the run instead of passing for
    // a result.
    if (task.IsFaulted()) std::rethrow_exception(task.Error());
    // For a Task<void> this line is discarded at compile time and nothing is returned.
    if constexpr (!std::is_void_v<T>) return task.Result();
}

void ReadOfAHundredStorageKeys(benchmark::State& state) {
    Platform::FrameLoop::Reset();
    auto& loop = Platform::FrameLoop::Instance();
    Server::LocalServerOptions options;
    options.backend.ServerKey = Key;
    Server::LocalServer server(options);
    server.Start();
    auto client = std::make_shared<Platform::GameBackend::Client>(
        "http", "127.0.0.1", server.Port(), Key, std::make_shared<Platform::GameBackend::HttpAdapter>(true, true, ""), false);
    auto signing = client->AuthenticateDeviceAsync("bench-device");
    auto session = Wait(loop, signing);

    std::vector<Platform::GameBackend::WriteStorageObject> objects;
    std::vector<Platform::GameBackend::StorageObjectId> ids;
    for (int i = 0; i < Keys; ++i) {
        const auto key = "key-" + std::to_string(i);
        objects.push_back({"bench", key, R"({"level":)" + std::to_string(i) + R"(,"name":"object"})", std::nullopt, 1, 1});
        ids.push_back({"bench", key, "", std::nullopt});
    }
    auto account = client->GetAccountAsync(session);
    const auto userId = Wait(loop, account)->User.Id;
    // The ids were made with an empty user id, because it is known only once the account has been
    // fetched with the session.
    for (auto& id : ids) id.UserId = userId;
    auto writing = client->WriteStorageObjectsAsync(session, objects);
    Wait(loop, writing);

    for (auto _ : state) {
        auto reading = client->ReadStorageObjectsAsync(session, ids);
        auto read = Wait(loop, reading);
        if (read->Objects.size() != static_cast<std::size_t>(Keys)) state.SkipWithError("not every object was read");
    }
    state.counters["limit_ms"] = 20;
    // Counts objects, not calls: 10 iterations make 1,000 items.
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * Keys);
    server.Stop();
    Platform::FrameLoop::Reset();
}

}  // namespace

BENCHMARK(ReadOfAHundredStorageKeys)->Unit(benchmark::kMillisecond);
