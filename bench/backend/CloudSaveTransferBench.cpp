// An upload and a download of a 1 MB save through the cloud-save client, signed in on the
// in-process local server, each answered and handed back to the main thread. Target: under
// 100 ms each.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

#include "app/AppHost.h"
#include "app/AppHostExtensions.h"
#include "app/CommonAppHostBuilder.h"
#include "app/ioc/ServiceProviderExtensions.h"
#include "backend/GalvoraServicesClientModule.h"
#include "backend/cloudsave/CloudSaveServiceUtils.h"
#include "backend/cloudsave/QVXCloudSaveClient.h"
#include "bench/support/RatioReport.h"
#include "platform/core/Application.h"
#include "platform/device/SystemInfo.h"
#include "platform/runtime/FrameLoop.h"
#include "server/LocalServer.h"

namespace {

// Sets up one server, host and signed-in client for the whole program, then times cloud-save
// transfers through them. The main thread drives everything: each asynchronous call returns a
// task, and frames are run until that task completes. The benchmark functions reach the shared
// setup through a global pointer, which main fills before any of them runs. This key is given to
// both the server and the client configuration.
constexpr const char* Key = "bench-server-key";

// Must be called on the thread that runs the frame loop, as it runs the frames itself. It has no
// time limit: a task that never completes keeps it looping. A failed task's exception is thrown
// again here, before the result is read.
template <class T>
T Wait(Platform::FrameLoop& loop, Platform::Task<T>& task) {
    while (!task.IsCompleted()) loop.RunFrame(Platform::TimeSpan::Zero());
    if (task.IsFaulted()) std::rethrow_exception(task.Error());
    if constexpr (!std::is_void_v<T>) return task.Result();
}

/// A 1 MB save-like record.
std::string Save() {
    // With a fixed seed each call builds the same text, so upload and download work on equal
    // records.
    std::mt19937 random(5);
    std::string text = "{\"Objects\":[";
    for (int i = 0; text.size() < (1u << 20); ++i)
        text += (i ? "," : "") + std::string("{\"h\":") + std::to_string(random()) + ",\"g\":\"item-" +
                std::to_string(random() % 5000) + "\"}";
    return text + "]}";
}

/// The server, a signed-in publisher services client run by its module, and the cloud-save client.
struct Rig {
    // The process id in the folder name keeps two runs at the same time apart. The steps depend on
    // each other: the server starts before its port is read, the host runs before the client is
    // fetched, and login comes before the cloud client is made.
    Rig() : folder(std::filesystem::temp_directory_path() / ("cloud-save-bench-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(folder);
        Platform::FrameLoop::Reset();
        Platform::Application::SetPersistentDataPath(folder.string());
        Platform::SystemInfo::SetDeviceUniqueIdentifier("cloud-save-bench-device");
        Server::LocalServerOptions options;
        options.backend.ServerKey = Key;
        server = std::make_unique<Server::LocalServer>(options);
        server->Start();
        auto config = std::make_shared<Galvora::GalvoraServicesClientConfig>();
        config->ServerUrl = "http://127.0.0.1";
        config->Port = server->Port();
        config->ServerKey = Key;
        config->StartupConnectionMode = Galvora::StartupConnectionMode::None;
        config->AppKey = "housemover";
        auto builder = Vornis::AppHost::CreateDefault();
        Galvora::GalvoraServicesClientModuleExtensions::AddGalvoraServicesClient(*builder, config);
        host = builder->Build();
        auto run = Vornis::AppHostExtensions::RunAsync(*host);
        Wait(Loop(), run);
        client = Vornis::Ioc::ServiceProviderExtensions::GetRequiredService<Galvora::GalvoraServicesClient>(host->ServiceContainer());
        // The end of the login task is not taken as enough: frames go on until the client reports
        // an account.
        auto login = client->LoginAsync();
        Wait(Loop(), login);
        while (!client->HasAccount()) Loop().RunFrame(Platform::TimeSpan::Zero());
        cloud = std::make_shared<Galvora::QVXCloudSaveClient>(client, Galvora::CloudSaveServiceUtils::DefaultBlockSize, nullptr);
    }
    ~Rig() {
        cloud.reset();
        server->Stop();
        Platform::FrameLoop::Reset();
        std::error_code ec;
        // The error code overload reports a failed removal without throwing, which matters because
        // an exception leaving a destructor would end the program.
        std::filesystem::remove_all(folder, ec);
    }
    static Platform::FrameLoop& Loop() { return Platform::FrameLoop::Instance(); }

    std::filesystem::path folder;
    std::unique_ptr<Server::LocalServer> server;
    std::shared_ptr<Vornis::IAppHost> host;
    std::shared_ptr<Galvora::GalvoraServicesClient> client;
    std::shared_ptr<Galvora::QVXCloudSaveClient> cloud;
};

// Benchmark functions receive only their state, so the rig is passed to them this way. It is null
// until main sets it.
Rig* TheRigPointer = nullptr;

Rig& TheRig() { return *TheRigPointer; }

void UploadOfAOneMegabyteSave(benchmark::State& state) {
    auto& rig = TheRig();
    const auto save = Save();
    for (auto _ : state) {
        auto uploading = rig.cloud->UploadCloudSaveAsync(1, save, {});
        Wait(Rig::Loop(), uploading);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * save.size()));
}

void DownloadOfAOneMegabyteSave(benchmark::State& state) {
    auto& rig = TheRig();
    const auto save = Save();
    // One untimed upload puts the record on the server, so the download does not depend on the
    // upload benchmark having run.
    auto uploading = rig.cloud->UploadCloudSaveAsync(1, save, {});
    Wait(Rig::Loop(), uploading);
    for (auto _ : state) {
        auto downloading = rig.cloud->DownloadCloudSaveAsync(1);
        // The whole text is compared, within the timed part.
        if (Wait(Rig::Loop(), downloading) != save) state.SkipWithError("the save did not come back");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * save.size()));
}

}  // namespace

// Wall-clock time includes the waiting for the server's answers, which the main thread's CPU time
// could miss.
BENCHMARK(UploadOfAOneMegabyteSave)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(DownloadOfAOneMegabyteSave)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv) {
    // Being local to main, the rig outlives the benchmark runs and is torn down after the report
    // returns.
    Rig rig;
    TheRigPointer = &rig;
    return BenchSupport::RunWithRatios(argc, argv, {},
                                       {{"UploadOfAOneMegabyteSave", "", 100, true},
                                        {"DownloadOfAOneMegabyteSave", "", 100, true}});
}
