/*
 * Sets up the surroundings of a forced-update test and steps them by hand. Set-up publishes the
 * app key, pins the build version and starts the local server; StartHost then builds a host around
 * the test configuration and pumps frames until its run completes. AwaitRequests joins real HTTP
 * traffic to the manually stepped frame loop: it waits on the server's journal, lets the client go
 * idle, then runs frames so that the answer is handled.
 */
#include "ForcedUpdateTestSupport.h"

#include <gtest/gtest.h>

#include "app/AppHost.h"
#include "app/AppHostExtensions.h"
#include "app/CommonAppHostBuilder.h"
#include "framework/Resources.h"
#include "framework/records/BuildInfo.h"
#include "platform/device/ApplicationInfo.h"
#include "platform/http/HttpClient.h"
#include "sdk/ZentrikAppSettings.h"
#include "services/forcedupdate/GameVersionServiceModule.h"

namespace ForcedUpdateTests {

std::size_t RecordingLogger::Count(Wendax::Loggers::LogLevel level, const std::string& prefix) const {
    std::size_t count = 0;
    for (const auto& line : lines)
        if (line.level == level && line.message.rfind(prefix, 0) == 0) ++count;
    return count;
}

void ForcedUpdateTest::SetUp() {
    ZentrikSdk::ZentrikAppSettings::Set({AppKey, "", "", ""});
    // Below the 1.3.0 minimum of LockingRecord, so a test that sets no version of its own starts
    // with a build that record locks.
    SetBuildVersion("1.2.9");
    server.Start();
}

void ForcedUpdateTest::TearDown() {
    // The server stops first, which also ends answers it is still delaying; the client can then go
    // idle, and the host is released after its requests have finished.
    server.Stop();
    Platform::Http::HttpClient::WaitIdle();
    host.reset();
    FrameLoopTest::TearDown();
}

void ForcedUpdateTest::SetBuildVersion(const std::string& version) {
    Platform::ApplicationInfo::SetVersion(version);
    // The build information is a loaded asset that caches its version.
    Tovik::Resources::UnloadAll();
    Wendax::BuildInfo::ResetForTests();
}

Wendax::GameVersionServiceConfig ForcedUpdateTest::Config() {
    Wendax::GameVersionServiceConfig config;
    config.ReleaseServerUrl = server.BaseUrl();
    config.Loggers = {logger};
    config.LockScreen = screen;
    // Reads the field at each call, so a test can change the player's level after the host has
    // started.
    config.PlayerLevelNumber = [this] { return level; };
    return config;
}

void ForcedUpdateTest::StartHost(const std::function<void(Wendax::GameVersionServiceConfig&)>& adjust) {
    auto builder = Vornis::AppHost::CreateDefault();
    Wendax::GameVersionServiceExtensions::AddGameVersionService(*builder, [this, adjust](auto& config) {
        // Assigns the whole configuration first; an adjustment made before this would be
        // overwritten.
        config = Config();
        if (adjust) adjust(config);
    });
    host = builder->Build();
    auto run = Vornis::AppHostExtensions::RunAsync(*host);
    // Frames of zero length let the start proceed without using up any of the check's timed
    // delays.
    for (int i = 0; i < 20 && !run.IsCompleted(); ++i) Loop().RunFrame(Platform::TimeSpan::Zero());
    ASSERT_TRUE(run.IsCompletedSuccessfully());
}

std::size_t ForcedUpdateTest::Requests() {
    return server.Journal().EntriesFor(Server::GameVersionEndpoint::PathFor(AppKey)).size();
}

void ForcedUpdateTest::AwaitRequests(std::size_t count) {
    // The count is a total for the test, not the number of new requests, so a second wait passes
    // 2.
    ASSERT_TRUE(server.Journal().WaitForArrivals(Server::GameVersionEndpoint::PathFor(AppKey), count,
                                                 TestSupport::HangGuard));
    Platform::Http::HttpClient::WaitIdle();
    // The answer reaches the main thread at the next frame; its handling may take a few more.
    for (int i = 0; i < 5; ++i) Loop().RunFrame(Platform::TimeSpan::Zero());
}

}  // namespace ForcedUpdateTests
