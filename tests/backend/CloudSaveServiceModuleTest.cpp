/*
 * Checks how the cloud save service is added to a host and what state the host's run leaves it in.
 * The first test records the registration calls on a builder that runs nothing, while the others
 * build a host, run it and then inspect the instance behind CloudSaveService::Instance(). The run
 * step needs a publisher services client in the same host, which AddServicesClient adds without
 * connecting. The last test runs the game's own configuration against combinations of settings and
 * save state.
 */
#include "backend/CloudSaveServiceModule.h"

#include <gtest/gtest.h>

#include "BackendTestSupport.h"
#include "backend/CloudSaveService.h"
#include "backend/CloudSavesHelper.h"
#include "backend/GalvoraServicesClientModule.h"
#include "backend/cloudsave/QVXCloudSaveClient.h"
#include "app/ioc/ServiceProviderExtensions.h"
#include "framework/records/WenGameSettings.h"
#include "platform/storage/Resources.h"
#include "state/GameSaveData.h"
#include "state/GameSettings.h"

namespace {

using namespace Galvora;

class CloudSaveServiceModuleTest : public BackendTests::BackendTest {
protected:
    /// A publisher services client that makes no connection.
    static void AddServicesClient(Vornis::IAppHostBuilder& builder) {
        GalvoraServicesClientModuleExtensions::AddGalvoraServicesClient(builder, [](GalvoraServicesClientConfig& config) {
            config.ServerUrl = "http://127.0.0.1";
            config.AppKey = "housemover";
            config.StartupConnectionMode = StartupConnectionMode::None;
        });
    }
    /// Functions that are never called: nothing connects.
    static void AddFunctions(CloudSaveServiceConfig& config) {
        // Both functions must be set even though no sync happens: the service's Run throws
        // ArgumentNullException for a missing one.
        config.SyncGameSaveFunc = [](ICloudSaveClient&, Platform::CancellationToken) {
            return Platform::FromResult(SyncGameSaveResult::Failed);
        };
        config.UploadGameSaveFunc = [](ICloudSaveClient&, Platform::CancellationToken) { return Platform::CompletedTask(); };
    }
};

TEST_F(CloudSaveServiceModuleTest, EachShorthandAddsOneRunStepAndNoConfigureStep) {
    using Add = std::function<Vornis::IAppHostBuilder&(Vornis::IAppHostBuilder&)>;
    // Holds no game functions. The "configuration" form can still use it because the recorded run
    // step is not executed here.
    auto config = std::make_shared<CloudSaveServiceConfig>();
    const std::vector<std::pair<const char*, Add>> forms = {
        {"configuration and action", [&](auto& b) -> auto& { return CloudSaveServiceModuleExtensions::AddCloudSaveService(b, config, AddFunctions); }},
        {"action", [](auto& b) -> auto& { return CloudSaveServiceModuleExtensions::AddCloudSaveService(b, AddFunctions); }},
        {"configuration", [&](auto& b) -> auto& { return CloudSaveServiceModuleExtensions::AddCloudSaveService(b, config); }},
    };
    for (const auto& [name, add] : forms) {
        SCOPED_TRACE(name);
        BackendTests::StepRecordingBuilder builder;
        auto& returned = add(builder);
        EXPECT_EQ(&builder, &returned);
        ASSERT_EQ(1u, builder.modules.size());
        EXPECT_EQ(Vornis::AddModuleOptions::None, builder.modules.back().options);
        EXPECT_TRUE(builder.configureActions.empty());
        BackendTests::ExpectOneCommonServicesStep(builder.runActions, "CloudSaveService");
    }
}

TEST_F(CloudSaveServiceModuleTest, TheRunStepStartsTheOneServiceWithTheConfigurationTheActionEdited) {
    auto config = std::make_shared<CloudSaveServiceConfig>();
    config->BlockSize = 2048;
    config->AutouploadEnabled = true;
    AddFunctions(*config);
    int sawModuleConfig = 0;
    auto host = RunHost([&](Vornis::IAppHostBuilder& builder) {
        AddServicesClient(builder);
        CloudSaveServiceModuleExtensions::AddCloudSaveService(builder, config, [&](CloudSaveServiceConfig& edited) {
            // One call on the right configuration gives 1. A second call would give 2, and a call
            // on another configuration at least 100.
            sawModuleConfig += edited.BlockSize == 2048 ? 1 : 100;
            edited.AutosyncEnabled = true;
        });
    });
    EXPECT_EQ(1, sawModuleConfig) << "the action runs once, on the module's configuration";
    auto& service = CloudSaveService::Instance();
    EXPECT_TRUE(service.IsReady());
    ASSERT_NE(nullptr, service.Client());
    // Block size and autoupload come from the configuration object, autosync from the action, so
    // together they show that the action's edit was merged in before the service started.
    EXPECT_EQ(2048, service.Client()->BlockSize());
    EXPECT_TRUE(service.AutouploadEnabled());
    EXPECT_TRUE(service.AutosyncEnabled());
    EXPECT_FALSE(service.Connected()) << "no account signed in";
    // The service is not put into the container; code reaches it through Instance().
    EXPECT_EQ(nullptr, Vornis::Ioc::ServiceProviderExtensions::GetService<CloudSaveService>(host->ServiceContainer()));
}

TEST_F(CloudSaveServiceModuleTest, WithoutAPublisherServicesClientTheRunStepFails) {
    auto builder = Vornis::AppHost::CreateDefault();
    CloudSaveServiceModuleExtensions::AddCloudSaveService(*builder, AddFunctions);
    auto host = builder->Build();
    auto run = Vornis::AppHostExtensions::RunAsync(*host);
    // Bounded to 100 frames, so a run that hangs fails at the assertion below instead of blocking
    // the test.
    for (int i = 0; i < 100 && !run.IsCompleted(); ++i) RunFrames(1);
    ASSERT_TRUE(run.IsFaulted());
    EXPECT_NE(std::string::npos, Platform::FullText(run.Error()).find("There is no service of type 'Galvora.IGalvoraServicesClient'."));
    EXPECT_FALSE(CloudSaveService::Instance().IsReady());
}

// On when cloud saving is to run: switched on in the settings hub, and activated in the save or
// still awaiting its first synchronisation.
TEST_F(CloudSaveServiceModuleTest, TheGameEnablesCloudSaveAsTheSettingsAndTheSaveSay) {
    struct Case {
        const char* name;
        const char* settings;
        bool firstSyncRequired;
        bool expected;
    };
    const Case cases[] = {
        {"switched off in the settings", R"({"_backendSettings": {}, "_cloudSaveSettings": {"_isEnabled": false}})", true, false},
        {"switched on, first sync awaited", R"({"_backendSettings": {}, "_cloudSaveSettings": {"_isEnabled": true}})", true, true},
        {"switched on, never activated", R"({"_backendSettings": {}, "_cloudSaveSettings": {"_isEnabled": true}})", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture gives a fresh start per test, not per loop pass, so the host, the service
        // and the settings are reset here for each case.
        Vornis::AppHost::ResetForTests();
        CloudSaveService::ResetForTests();
        Wendax::WenGameSettings<>::ResetForTests();
        Platform::Resources::RegisterText("GameSettings", c.settings);
        Wendax::WenGameSettings<>::SetAssetType<Game::GameSettings>();
        Wendax::WenGameSaveData::SetDataProvider(Game::GameSaveData::CreateDataProvider());
        // Set before RunHost, because the configuration callback runs inside it and its outcome
        // depends on this flag.
        Game::GameSaveData::Instance()->IsCloudSaveFirstSyncRequired = c.firstSyncRequired;
        RunHost([&](Vornis::IAppHostBuilder& builder) {
            AddServicesClient(builder);
            CloudSaveServiceModuleExtensions::AddCloudSaveService(builder, Game::CloudSavesHelper::Configure);
        });
        auto& service = CloudSaveService::Instance();
        // Checked first because Enabled() is already true on a service that has not run; without
        // this, the case expecting true could pass with nothing started.
        ASSERT_TRUE(service.IsReady());
        EXPECT_EQ(c.expected, service.Enabled());
        EXPECT_FALSE(service.AutosyncEnabled()) << "not before the game layer is up";
    }
}

}  // namespace
