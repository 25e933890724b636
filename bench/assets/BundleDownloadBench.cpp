// A 64 MB bundle downloaded from the local server on loopback into the cache and checked
// (size and SHA-256) by the asset system. Target: under 1 s.
#include <benchmark/benchmark.h>

#include <fstream>
#include <random>

#include "platform/assets/AssetSystem.h"
#include "platform/assets/CatalogBuilder.h"
#include "platform/http/HttpClient.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/WorkerPool.h"
#include "platform/storage/FileSystem.h"
#include "server/LocalServer.h"

namespace {

using Platform::Assets::AssetSystem;

// Writes one large remote bundle to a temporary folder, builds a catalog from it and serves the
// result from a local server that the asset system is configured to download from. Each timed pass
// starts with an emptied cache and drives the frame loop by hand until the download handle is
// done. The server, asset system and frame loop are shared state, so they are stopped or reset
// before the folder is deleted.
constexpr std::size_t BundleBytes = 64u << 20;

std::string BuildContent(const std::string& root) {
    const auto source = root + "/source";
    Platform::FileSystem::CreateFolders(source + "/Big");
    std::string bytes(BundleBytes, '\0');
    // The fixed seed gives the same payload in every run, and pseudo-random bytes hardly compress,
    // so the transfer stays near its full size.
    std::mt19937 random(7);
    for (auto& byte : bytes) byte = static_cast<char>(random());
    std::ofstream(source + "/Big/payload.bin", std::ios::binary) << bytes;
    std::ofstream(source + "/catalog-source.json")
        << R"({"Version": 1, "Bundles": [{"Name": "Big", "Remote": true,
              "Assets": [{"Key": "payload", "Type": "Text", "File": "Big/payload.bin"}]}]})";
    Platform::Assets::CatalogBuilder::Build(source, root + "/out");
    return root + "/out";
}

void DownloadAndCheckA64MegabyteBundle(benchmark::State& state) {
    Platform::FrameLoop::Reset(false);
    const auto root = Platform::FileSystem::CreateTemporaryFolder("bundle-bench-");
    const auto out = BuildContent(root);
    Server::LocalServer server({.contentDir = out + "/remote"});
    server.Start();
    AssetSystem::ResetForTests();
    Platform::Assets::AssetSystemSettings settings;
    settings.BuiltInFolder = out;
    settings.CacheFolder = root + "/cache";
    settings.RemoteUrl = [url = server.BaseUrl() + "/cdn/android"] { return url; };
    AssetSystem::Configure(settings);
    AssetSystem::InitializeAsync().WaitForCompletion();
    auto& loop = Platform::FrameLoop::Instance();

    for (auto _ : state) {
        state.PauseTiming();
        // Without an empty cache, later passes could find the bundle on disk and time no transfer.
        // Clearing it is left out of the timing.
        AssetSystem::ClearCache();
        state.ResumeTiming();
        auto handle = AssetSystem::DownloadDependenciesAsync("payload");
        while (!handle.IsDone()) {
            // The two waits let network and worker work finish, then a frame runs the main
            // thread's share. That frame may start more work, hence the loop.
            Platform::Http::HttpClient::WaitIdle();
            Platform::WorkerPool::Instance().WaitIdle();
            loop.RunFrame();
        }
        if (handle.Status() != Platform::Assets::AsyncOperationStatus::Succeeded) state.SkipWithError("download failed");
        AssetSystem::Release(handle);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(BundleBytes));
    server.Stop();
    AssetSystem::ResetForTests();
    Platform::FrameLoop::Reset();
    Platform::FileSystem::DeleteTree(root);
}

}  // namespace

// Wall-clock time is used because much of the work happens off the main thread, where its CPU time
// would not show it.
BENCHMARK(DownloadAndCheckA64MegabyteBundle)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
