/*
 * Checks how the backend client and the game's social sign-in are configured from the settings
 * hub, the player's save, the build configuration and the device. A test usually registers a
 * settings document and a save provider, runs a Configure call on an empty config, then inspects
 * the fields, loggers and authenticators it filled in. The startup mode is tested twice, first as
 * a pure rule over given flags and then as read from the hub and the save. Settings, native layer
 * and save are shared state, so table-driven tests reset or overwrite them for each case.
 */
#include "backend/BackendClientHelper.h"

#include <gtest/gtest.h>

#include "BackendTestSupport.h"
#include "backend/GalvoraServicesClientConfig.h"
#include "backend/GameSocialServiceHelper.h"
#include "backend/authenticators/DeviceIdAuthenticator.h"
#include "backend/authenticators/GameSocialAuthenticator.h"
#include "backend/connection/BackendClientData.h"
#include "framework/records/WenGameSettings.h"
#include "platform/device/SystemInfo.h"
#include "platform/mobile/GameServicesClient.h"
#include "services/signin/GameSocialServiceModule.h"
#include "app/HostRun.h"
#include "framework/EngineConsoleLogger.h"
#include "sdk/Zentrik.h"
#include "sdk/ZentrikLogger.h"
#include "platform/core/Console.h"
#include "platform/core/CrashReporter.h"
#include "platform/core/Errors.h"
#include "platform/data/RecordSerializer.h"
#include "platform/nativesdk/NativeSdk.h"
#include "state/BackendSettings.h"
#include "services/signin/GameSocialServiceConfig.h"
#include "platform/storage/Resources.h"
#include "state/GameSaveData.h"
#include "state/GameSettings.h"

namespace {

using namespace Galvora;
using Game::BackendClientHelper;
using Wendax::Loggers::EngineConsoleLogger;
using Wendax::Loggers::LogLevel;

class BackendClientHelperTest : public BackendTests::BackendTest {
protected:
    /// A hub of `settings` (a GameSettings document) and the player's save.
    static void UseHub(const std::string& settings) {
        // The text is registered under the name "GameSettings" before the settings type is set.
        // The save provider comes last; tests that change the save fetch its instance only after
        // this call. A test that calls this repeatedly resets the settings first.
        Platform::Resources::RegisterText("GameSettings", settings);
        Wendax::WenGameSettings<>::SetAssetType<Game::GameSettings>();
        Wendax::WenGameSaveData::SetDataProvider(Game::GameSaveData::CreateDataProvider());
    }
};

TEST_F(BackendClientHelperTest, StartupModeIsLoginWhenAnEnabledFeatureLivesOnTheBackend) {
    struct Case {
        const char* name;
        const char* block;
        bool cloudSave;
        bool contests;
        StartupConnectionMode expected;
    };
    // Local names keep the rows of the table below short.
    const auto None = StartupConnectionMode::None;
    const auto Open = StartupConnectionMode::Open;
    const auto Login = StartupConnectionMode::Login;
    // Modes are stored as numbers: 0 is None, 1 is Open and 2 is Login. A feature forces Login
    // only if it is on and the block ties it to the backend, which is the default for both. With
    // {} and cloud save on, the result is Login; with mode 0, cloud save on but
    // _dependsOnCloudSave false, the block's None stands. The last row has no feature on and still
    // gives Login, because the block asks for it.
    const Case cases[] = {
        {"defaults, nothing on", "{}", false, false, Open},
        {"defaults tie cloud save", "{}", true, false, Login},
        {"defaults tie contests", "{}", false, true, Login},
        {"cloud save and contests off: the block's mode", R"({"_startupConnectionMode": 0})", false, false, None},
        {"cloud save not tied", R"({"_startupConnectionMode": 0, "_dependsOnCloudSave": false})", true, false, None},
        {"contests not tied", R"({"_startupConnectionMode": 1, "_dependsOnRoomDesigns": false})", false, true, Open},
        {"own login mode kept", R"({"_startupConnectionMode": 2, "_dependsOnCloudSave": false, "_dependsOnRoomDesigns": false})",
         false, false, Login},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto block = Platform::RecordSerializer::FromJson<Game::BackendSettings>(c.block);
        ASSERT_TRUE(block);
        EXPECT_EQ(c.expected, BackendClientHelper::GetStartupConnectionMode(*block, c.cloudSave, c.contests));
    }
}

TEST_F(BackendClientHelperTest, ConfigureSetsTheServerTheModeTheDeviceAndErrorLoggers) {
    // The block asks for mode 0, but cloud saving is enabled and tied to the backend, so the
    // configured mode becomes Login. Live operations are off, which leaves cloud saving as the
    // reason for it.
    UseHub(R"({"_backendSettings": {"_startupConnectionMode": 0, "_dependsOnCloudSave": true},
               "_cloudSaveSettings": {"_isEnabled": true}, "_liveOpsSettings": {"EnableLiveops": false}})");
    GalvoraServicesClientConfig config;
    BackendClientHelper::Configure(config);

    // No build configuration is set in this test, and the production endpoint is what results.
    EXPECT_EQ(GalvoraServicesClientConfig::DefaultProductionEndpoint(), config.ServerUrl.value_or(""));
    EXPECT_EQ(StartupConnectionMode::Login, config.StartupConnectionMode) << "a new save awaits its first sync";
    const auto runtime = ZentrikSdk::Zentrik::runtimeInfo();
    EXPECT_EQ(runtime.idfv, config.DeviceId);
    EXPECT_EQ(runtime.idfa, config.Idfa);
    // The proxy field is left without a value here, which differs from an empty string, the value
    // a development build sets for a direct connection.
    EXPECT_FALSE(config.Proxy) << "a release build connects as the device does";
    ASSERT_EQ(2u, config.Loggers.size());
    // The loggers are checked by position: the console first, analytics second. The casts give
    // null for another type, and the ASSERTs stop the test before such a pointer is used.
    auto console = std::dynamic_pointer_cast<EngineConsoleLogger>(config.Loggers[0]);
    ASSERT_NE(nullptr, console);
    EXPECT_EQ(LogLevel::Error, console->Threshold());
    auto analytics = std::dynamic_pointer_cast<Game::ZentrikBackendLogger>(config.Loggers[1]);
    ASSERT_NE(nullptr, analytics);
    EXPECT_EQ("backend_service", analytics->EventName);
}

TEST_F(BackendClientHelperTest, ADevelopmentBuildTakesTheDevicesProxyAndGoesDirectWhenAskingFails) {
    UseHub(R"({"_backendSettings": {}, "_cloudSaveSettings": {}})");
    auto* hub = Game::GameSettings::NullableInstance();
    ASSERT_NE(nullptr, hub);
    // The device's proxy is asked for in a development build; the previous test shows that a
    // release build leaves the field unset.
    hub->SetBuildConfiguration(Wendax::BuildConfiguration::Development);
    struct Case {
        const char* name;
        Platform::NativeSdk::NativeSdkSettings native;
        std::string proxy;
        std::size_t logged;
    };
    Platform::NativeSdk::NativeSdkSettings withProxy, withoutProxy, malformed, failing;
    withProxy.ProxyHost = "10.0.0.2";
    withProxy.ProxyPort = 8888;
    malformed.SystemProxyScripted = true;
    malformed.SystemProxyReply = "10.0.0.2";
    failing.FailingMethods = {"GetSystemProxy"};
    const Case cases[] = {
        {"the device's proxy", withProxy, "10.0.0.2:8888", 0},
        {"no proxy", withoutProxy, "", 0},
        {"a malformed reply", malformed, "", 1},
        {"a failing call", failing, "", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case installs its own native behaviour before Configure asks for the proxy.
        Platform::NativeSdk::NativeSdk::Instance().Reset(c.native);
        // The capture lives for one pass of the loop, so exceptions logged by one case are not
        // counted in the next.
        Platform::ConsoleCapture console;
        GalvoraServicesClientConfig config;
        BackendClientHelper::Configure(config);
        // The fallback text separates two outcomes that could look alike: no value, meaning the
        // device's own setting applies, and an empty string, meaning a direct connection. Both
        // failures must give the empty string, not an absent value.
        EXPECT_EQ(c.proxy, config.Proxy.value_or("<device>"));
        std::size_t exceptions = 0;
        // Only entries of the exception type count, so ordinary log lines do not disturb the
        // expected number.
        for (const auto& entry : console.Entries()) exceptions += entry.Type == Platform::LogType::Exception ? 1 : 0;
        EXPECT_EQ(c.logged, exceptions);
    }
    // Puts the native layer back to its defaults, since the last case leaves it with a failing
    // method.
    Platform::NativeSdk::NativeSdk::Instance().Reset();
}

TEST_F(BackendClientHelperTest, TheServerFollowsTheBuildConfiguration) {
    struct Case {
        const char* name;
        int configuration;
        std::string expected;
    };
    const Case cases[] = {
        {"release", 0, GalvoraServicesClientConfig::DefaultProductionEndpoint()},
        {"staging", 1, GalvoraServicesClientConfig::DefaultStagingEndpoint()},
        {"development", 2, GalvoraServicesClientConfig::DefaultDevelopmentEndpoint()},
    };
    UseHub(R"({"_backendSettings": {}, "_cloudSaveSettings": {}})");
    auto* hub = Game::GameSettings::NullableInstance();
    ASSERT_NE(nullptr, hub);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The hub is looked up once and changed in place; GetServerUrl reads the configuration at
        // each call, so the settings need no reload between cases.
        hub->SetBuildConfiguration(static_cast<Wendax::BuildConfiguration>(c.configuration));
        EXPECT_EQ(c.expected, BackendClientHelper::GetServerUrl());
    }
    // 7 matches none of the three configurations above. The call must throw instead of falling
    // back to some server, and the exception text is just the number.
    hub->SetBuildConfiguration(static_cast<Wendax::BuildConfiguration>(7));
    try {
        (void)BackendClientHelper::GetServerUrl();
        // Reached only if nothing was thrown; without it, a call that returned normally would let
        // the test pass.
        ADD_FAILURE() << "an unknown configuration has no server";
    } catch (const Platform::NotImplementedException& error) {
        EXPECT_STREQ("7", error.what());
    }
}

TEST_F(BackendClientHelperTest, OfflineErrorsStayOffAnalytics) {
    Game::ZentrikBackendLogger logger(LogLevel::Error);
    // The network text is refused at Error level but allowed at Warning, and another error passes.
    // The logger was built with the Error threshold and still allows the warning, so this method
    // judges the message and does not apply the threshold.
    EXPECT_FALSE(logger.IsMessageAllowed(LogLevel::Error, "connect: Network is unreachable (101)"));
    EXPECT_TRUE(logger.IsMessageAllowed(LogLevel::Warning, "connect: Network is unreachable (101)"));
    EXPECT_TRUE(logger.IsMessageAllowed(LogLevel::Error, "Auth token invalid"));
}

TEST_F(BackendClientHelperTest, AnAccountChangeWithoutAccountsIsNoneAndUndefined) {
    // A null account is a valid argument and stands for having none; the crash report metadata
    // then holds the word "none" instead of keeping an older token.
    BackendClientHelper::LogAccountChanged(nullptr);
    EXPECT_EQ("none", Platform::CrashReporter::UserMetadata("backend_token").value_or(""));
}

// The console shows the game-service id as "****" and its last four; analytics get it whole.
TEST_F(BackendClientHelperTest, TheAccountLineMasksTheGameServiceId) {
    // The player is set before the host runs, because the service authenticates on start and has
    // to find the player by then.
    Platform::Mobile::GameServicesClient::SetPlayer("g-player-0123456789abcdef", "Robin");
    auto host = TestSupport::RunHostToEnd([](Vornis::IAppHostBuilder& builder) {
        Wendax::GameSocialServiceModuleExtensions::AddGameSocialService(builder, [](Wendax::GameSocialServiceConfig& config) {
            config.Enabled = true;
            config.AuthenticateOnStart = true;
        });
    });
    // Capturing begins after the host has run, so only the output of the account line is counted.
    Platform::ConsoleCapture console;
    BackendClientHelper::LogAccountChanged(nullptr);
    // The id ends in "cdef", so the line shows "****cdef". The next check looks for the id's last
    // sixteen characters, which would appear if the id were printed whole.
    EXPECT_EQ(1u, console.Count("Backend account: none (game service: ****cdef)"));
    EXPECT_EQ(0u, console.Count("0123456789abcdef"));
}

// The game service first, so a signed-in player finds their account on any device; the device id
// after it, from the platform's identifier since the resolver gives none.
TEST_F(BackendClientHelperTest, ConfigureAppendsTheGameServiceThenTheDeviceIdSignIn) {
    GalvoraServicesClientConfig config;
    BackendClientHelper::Configure(config);
    // The count is asserted before the entries are read by index, and the order of the two matters
    // as much as their types.
    ASSERT_EQ(2u, config.Authenticators.size());
    EXPECT_NE(nullptr, std::dynamic_pointer_cast<GameSocialAuthenticator>(config.Authenticators[0]));
    auto device = std::dynamic_pointer_cast<DeviceIdAuthenticator>(config.Authenticators[1]);
    ASSERT_NE(nullptr, device);
    EXPECT_EQ(std::nullopt, BackendClientHelper::ResolveDeviceId());
    // The identifier is set after Configure has run and is still the one returned, so the
    // authenticator asks for it when called and does not store it at configuration time.
    Platform::SystemInfo::SetDeviceUniqueIdentifier("device-of-the-player");
    BackendClientData data;
    EXPECT_EQ("device-of-the-player", device->GetDeviceId(data, nullptr));
}

// The block's own mode unless cloud saving is to run: switched on in the settings and, in the
// save, activated or still awaiting its first synchronisation.
TEST_F(BackendClientHelperTest, TheModeComesFromTheHubsBackendBlockAndTheCloudSaveState) {
    struct Case {
        const char* name;
        const char* settings;
        bool firstSyncRequired;
        bool activated;
        StartupConnectionMode expected;
    };
    // The rows vary one condition at a time. With cloud save enabled and the block at mode 1,
    // either flag in the save gives Login, and with neither the result stays Open. In the last row
    // both flags are set, but the block does not tie cloud save to the backend, so mode 0 remains
    // None.
    const Case cases[] = {
        {"the block's mode", R"({"_backendSettings": {"_startupConnectionMode": 0}, "_cloudSaveSettings": {}})", true, false,
         StartupConnectionMode::None},
        {"cloud save on, first sync awaited",
         R"({"_backendSettings": {"_startupConnectionMode": 0}, "_cloudSaveSettings": {"_isEnabled": true}})", true, false,
         StartupConnectionMode::Login},
        {"cloud save on, activated",
         R"({"_backendSettings": {"_startupConnectionMode": 1}, "_cloudSaveSettings": {"_isEnabled": true}})", false, true,
         StartupConnectionMode::Login},
        {"cloud save on, neither",
         R"({"_backendSettings": {"_startupConnectionMode": 1}, "_cloudSaveSettings": {"_isEnabled": true}})", false, false,
         StartupConnectionMode::Open},
        {"the backend serves no cloud save",
         R"({"_backendSettings": {"_startupConnectionMode": 0, "_dependsOnCloudSave": false},
            "_cloudSaveSettings": {"_isEnabled": true}})",
         true, true, StartupConnectionMode::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the settings of the previous case before the next document is registered, so that
        // each row is judged by its own block.
        Wendax::WenGameSettings<>::ResetForTests();
        UseHub(c.settings);
        auto* save = Game::GameSaveData::Instance();
        ASSERT_NE(nullptr, save);
        // The save belongs to the provider that UseHub has just set, so the flags are written
        // after that call and before the mode is computed. Both are assigned in every case,
        // leaving nothing over from the row before.
        save->IsCloudSaveFirstSyncRequired = c.firstSyncRequired;
        save->IsCloudSaveActivated = c.activated;
        EXPECT_EQ(c.expected, BackendClientHelper::GetStartupConnectionMode());
    }
}

TEST_F(BackendClientHelperTest, SignInIsEnabledWithTwoErrorLoggersAndAuthenticatesOnlyWhenTheClientConnects) {
    struct Case {
        const char* name;
        int mode;
        bool authenticateOnStart;
    };
    // Mode 0 means the client does not connect at startup, so sign-in does not authenticate on
    // start either; modes 1 and 2 both do. Cloud saving is left off in the document, which keeps
    // the block's own mode in force.
    const Case cases[] = {{"mode 0", 0, false}, {"mode 1", 1, true}, {"mode 2", 2, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Wendax::WenGameSettings<>::ResetForTests();
        UseHub(R"({"_cloudSaveSettings": {}, "_backendSettings": {"_startupConnectionMode": )" + std::to_string(c.mode) + "}}");
        Wendax::GameSocialServiceConfig config;
        // Starts as false so that the check below proves Configure switches it on, whatever the
        // mode.
        config.Enabled = false;
        Game::GameSocialServiceHelper::Configure(config);

        EXPECT_TRUE(config.Enabled);
        EXPECT_EQ(c.authenticateOnStart, config.AuthenticateOnStart);
        // The same pair as for the backend client, a console logger at Error level and one for
        // analytics, but the second is of the SDK's logger type and has its own event name.
        ASSERT_EQ(2u, config.Loggers.size());
        auto console = std::dynamic_pointer_cast<EngineConsoleLogger>(config.Loggers[0]);
        ASSERT_NE(nullptr, console);
        EXPECT_EQ(LogLevel::Error, console->Threshold());
        auto sdk = std::dynamic_pointer_cast<ZentrikSdk::ZentrikLogger>(config.Loggers[1]);
        ASSERT_NE(nullptr, sdk);
        EXPECT_EQ("game_social", sdk->EventName);
    }
}

}  // namespace
