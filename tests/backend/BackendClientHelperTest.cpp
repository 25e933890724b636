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
#include "framework/EngineConsoleLogger.h"
#include "sdk/ZentrikLogger.h"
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
        Platform::Resources::RegisterText("GameSettings", settings);
        Wendax::WenGameSettings<>::SetAssetType<Game::GameSettings>();
        Wendax::WenGameSaveData::SetDataProvider(Game::GameSaveData::CreateDataProvider());
    }
};

TEST_F(BackendClientHelperTest, StartupModeIsLoginWhenAnEnabledFeatureLivesOnTheBackend) {
    struct Case {
        const char* name;
        BackendStartupSettings settings;
        StartupConnectionMode expected;
    };
    const auto None = StartupConnectionMode::None;
    const auto Open = StartupConnectionMode::Open;
    const auto Login = StartupConnectionMode::Login;
    const Case cases[] = {
        {"defaults", {}, Open},
        {"own mode when nothing ties the backend", {Open, false, false, true, true}, Open},
        {"cloud save backend, cloud save enabled", {None, true, false, true, false}, Login},
        {"cloud save backend, cloud save disabled", {Open, true, false, false, true}, Open},
        {"room designs backend, live-ops enabled", {None, false, true, false, true}, Login},
        {"room designs backend, live-ops disabled", {None, false, true, true, false}, None},
        {"both tied, only live-ops enabled", {Open, true, true, false, true}, Login},
        {"both tied, neither enabled", {Open, true, true, false, false}, Open},
        {"own login mode kept", {Login, false, false, false, false}, Login},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.expected, BackendClientHelper::GetStartupConnectionMode(c.settings));
    }
}

TEST_F(BackendClientHelperTest, ConfigureSetsTheServerTheModeAndAConsoleLoggerForInformation) {
    UseHub(R"({"_backendSettings": {"_startupConnectionMode": 0, "_dependsOnCloudSave": true},
               "_cloudSaveSettings": {"_isEnabled": true}})");
    GalvoraServicesClientConfig config;
    BackendClientHelper::Configure(config);

    EXPECT_EQ(GalvoraServicesClientConfig::DefaultProductionEndpoint(), config.ServerUrl.value_or(""));
    EXPECT_EQ(StartupConnectionMode::Login, config.StartupConnectionMode) << "a new save awaits its first sync";
    ASSERT_EQ(1u, config.Loggers.size());
    auto console = std::dynamic_pointer_cast<EngineConsoleLogger>(config.Loggers[0]);
    ASSERT_NE(nullptr, console);
    EXPECT_EQ(LogLevel::Information, console->Threshold()) << "the client's account lines are information";
}

// The game service first, so a signed-in player finds their account on any device; the device id
// after it, from the platform's identifier since the resolver gives none.
TEST_F(BackendClientHelperTest, ConfigureAppendsTheGameServiceThenTheDeviceIdSignIn) {
    GalvoraServicesClientConfig config;
    BackendClientHelper::Configure(config);
    ASSERT_EQ(2u, config.Authenticators.size());
    EXPECT_NE(nullptr, std::dynamic_pointer_cast<GameSocialAuthenticator>(config.Authenticators[0]));
    auto device = std::dynamic_pointer_cast<DeviceIdAuthenticator>(config.Authenticators[1]);
    ASSERT_NE(nullptr, device);
    EXPECT_EQ(std::nullopt, BackendClientHelper::ResolveDeviceId());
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
        Wendax::WenGameSettings<>::ResetForTests();
        UseHub(c.settings);
        auto* save = Game::GameSaveData::Instance();
        ASSERT_NE(nullptr, save);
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
    const Case cases[] = {{"mode 0", 0, false}, {"mode 1", 1, true}, {"mode 2", 2, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Wendax::WenGameSettings<>::ResetForTests();
        UseHub(R"({"_cloudSaveSettings": {}, "_backendSettings": {"_startupConnectionMode": )" + std::to_string(c.mode) + "}}");
        Wendax::GameSocialServiceConfig config;
        config.Enabled = false;
        Game::GameSocialServiceHelper::Configure(config);

        EXPECT_TRUE(config.Enabled);
        EXPECT_EQ(c.authenticateOnStart, config.AuthenticateOnStart);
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
