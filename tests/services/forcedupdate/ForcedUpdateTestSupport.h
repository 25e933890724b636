#pragma once
// A fixture for the forced-update tests: preferences in a folder of their own, the build's
// version, the local server serving the version record, a recording lock screen and logger, and
// a host that runs the check's module.
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/IAppHost.h"
#include "framework/ILogger.h"
#include "framework/RecordingLogger.h"
#include "server/LocalServer.h"
#include "services/forcedupdate/GameVersionServiceConfig.h"
#include "support/FrameLoopFixture.h"
#include "support/TempDataFolder.h"

namespace ForcedUpdateTests {

inline constexpr const char* AppKey = "housemover";
/// Locks every build older than 1.3.0 (the store offers 1.5.0).
inline constexpr const char* LockingRecord = R"({"Platforms":{"*":{"ActualVersion":"1.5.0","MinVersion":"1.3.0"}}})";

class RecordingLogger : public TestSupport::RecordingLogger {
public:
    /// Lines at `level` whose message starts with `prefix`.
    std::size_t Count(Wendax::Loggers::LogLevel level, const std::string& prefix) const;
};

class RecordingLockScreen : public Wendax::IGameVersionLockScreen {
public:
    void Show(const std::string& actualGameVersion) override { shown.push_back(actualGameVersion); }
    void Hide() override { ++hides; }
    std::vector<std::string> shown;
    int hides = 0;
};

class ForcedUpdateTest : public TestSupport::FrameLoopTest {
protected:
    void SetUp() override;
    void TearDown() override;

    /// The installed build's store version.
    static void SetBuildVersion(const std::string& version);
    /// The configuration the tests start the check with: the local server for release builds,
    /// the recording logger and lock screen, and the player at `level`.
    Wendax::GameVersionServiceConfig Config();
    /// A host with the check's module (configured by Config, then `adjust`), run to its end.
    void StartHost(const std::function<void(Wendax::GameVersionServiceConfig&)>& adjust = {});

    /// Waits until the server answered `count` record requests in all, then lets the check take
    /// the answer in.
    void AwaitRequests(std::size_t count);
    std::size_t Requests();

    TestSupport::TempDataFolder data;
    Server::LocalServer server;
    std::shared_ptr<RecordingLogger> logger = std::make_shared<RecordingLogger>();
    std::shared_ptr<RecordingLockScreen> screen = std::make_shared<RecordingLockScreen>();
    int level = 1;
    std::shared_ptr<Vornis::IAppHost> host;
};

}  // namespace ForcedUpdateTests
