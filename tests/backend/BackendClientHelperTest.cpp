#include "backend/BackendClientHelper.h"

#include <gtest/gtest.h>

#include "BackendTestSupport.h"
#include "backend/GalvoraServicesClientModule.h"
#include "backend/GameSocialServiceHelper.h"
#include "backend/authenticators/DeviceIdAuthenticator.h"
#include "backend/authenticators/GameSocialAuthenticator.h"
#include "backend/connection/BackendClientData.h"
#include "platform/device/SystemInfo.h"
#include "framework/EngineConsoleLogger.h"
#include "sdk/ZentrikLogger.h"
#include "services/signin/GameSocialServiceConfig.h"

namespace {

using namespace Galvora;
using Game::BackendClientHelper;
using Wendax::Loggers::EngineConsoleLogger;
using Wendax::Loggers::LogLevel;

class BackendClientHelperTest : public BackendTests::BackendTest {
protected:
    /// Runs a host whose backend client gets `mode` as its start-up connection mode.
    void RunClientWithMode(StartupConnectionMode mode) {
        RunHost([mode](Vornis::IAppHostBuilder& builder) {
            GalvoraServicesClientModuleExtensions::AddGalvoraServicesClient(
                builder, [mode](GalvoraServicesClientConfig& config) { config.StartupConnectionMode = mode; });
        });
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
        {"defaults", {}, None},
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

TEST_F(BackendClientHelperTest, ConfigureDerivesTheModeAndAddsAConsoleLoggerForInformation) {
    GalvoraServicesClientConfig config;
    config.Settings.IsCloudSaveBackend = true;
    config.Settings.IsCloudSaveEnabled = true;
    BackendClientHelper::Configure(config);

    EXPECT_EQ(StartupConnectionMode::Login, config.StartupConnectionMode);
    ASSERT_EQ(1u, config.Loggers.size());
    auto console = std::dynamic_pointer_cast<EngineConsoleLogger>(config.Loggers[0]);
    ASSERT_NE(nullptr, console);
    EXPECT_EQ(LogLevel::Information, console->Threshold()) << "the run step's line is information";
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

TEST_F(BackendClientHelperTest, TheModeComesFromTheRunningClientOrElseTheDefaults) {
    EXPECT_EQ(StartupConnectionMode::None, BackendClientHelper::GetStartupConnectionMode()) << "no client";
    RunClientWithMode(StartupConnectionMode::Open);
    EXPECT_EQ(StartupConnectionMode::Open, BackendClientHelper::GetStartupConnectionMode());
}

TEST_F(BackendClientHelperTest, SignInIsEnabledWithTwoErrorLoggersAndAuthenticatesOnlyWhenTheClientConnects) {
    struct Case {
        const char* name;
        bool withClient;
        StartupConnectionMode mode;
        bool authenticateOnStart;
    };
    const Case cases[] = {
        {"no client: mode 0", false, StartupConnectionMode::None, false},
        {"client with mode 0", true, StartupConnectionMode::None, false},
        {"client with mode 1", true, StartupConnectionMode::Open, true},
        {"client with mode 2", true, StartupConnectionMode::Login, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Vornis::AppHost::ResetForTests();
        if (c.withClient) RunClientWithMode(c.mode);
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
