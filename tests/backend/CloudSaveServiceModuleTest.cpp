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

class CloudSaveServiceModuleTest : public BackendTests::BackendTest {};

TEST_F(CloudSaveServiceModuleTest, AddsOneRunStepAndNoConfigureStep) {
    BackendTests::StepRecordingBuilder builder;
    auto& returned = CloudSaveServiceModuleExtensions::AddCloudSaveService(builder, {});

    EXPECT_EQ(&builder, &returned);
    EXPECT_EQ(Vornis::AddModuleOptions::None, builder.modules.back().options);
    EXPECT_TRUE(builder.configureActions.empty());
    BackendTests::ExpectOneCommonServicesStep(builder.runActions, "CloudSaveService");
}

TEST_F(CloudSaveServiceModuleTest, TheInstanceIsAbsentUntilTheRunStepCreatesIt) {
    EXPECT_EQ(nullptr, CloudSaveService::Instance()) << "no host";
    bool absentAtConfigure = false;
    RunHost([&](Vornis::IAppHostBuilder& builder) {
        CloudSaveServiceModuleExtensions::AddCloudSaveService(
            builder, [](CloudSaveServiceConfig& config) { config.IsEnabled = true; });
        Vornis::AppHostActionExtensions::AddConfigureAction(
            builder, "Probe", [&](Vornis::IAppHost&) { absentAtConfigure = CloudSaveService::Instance() == nullptr; });
    });
    EXPECT_TRUE(absentAtConfigure);
    ASSERT_NE(nullptr, CloudSaveService::Instance());
    EXPECT_TRUE(CloudSaveService::Instance()->IsEnabled());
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
        Vornis::AppHost::ResetForTests();
        Wendax::WenGameSettings<>::ResetForTests();
        Platform::Resources::RegisterText("GameSettings", c.settings);
        Wendax::WenGameSettings<>::SetAssetType<Game::GameSettings>();
        Wendax::WenGameSaveData::SetDataProvider(Game::GameSaveData::CreateDataProvider());
        Game::GameSaveData::Instance()->IsCloudSaveFirstSyncRequired = c.firstSyncRequired;
        RunHost([&](Vornis::IAppHostBuilder& builder) {
            CloudSaveServiceModuleExtensions::AddCloudSaveService(builder, Game::CloudSavesHelper::Configure);
        });
        ASSERT_NE(nullptr, CloudSaveService::Instance());
        EXPECT_EQ(c.expected, CloudSaveService::Instance()->IsEnabled());
    }
}

}  // namespace

namespace {

using namespace Galvora;

TEST_F(CloudSaveServiceModuleTest, TheRunStepMakesTheCloudSaveClientOverThePublisherClient) {
    auto host = RunHost([&](Vornis::IAppHostBuilder& builder) {
        Galvora::GalvoraServicesClientModuleExtensions::AddGalvoraServicesClient(builder, [](GalvoraServicesClientConfig& config) {
            config.ServerUrl = "http://127.0.0.1";
            config.AppKey = "housemover";
            config.StartupConnectionMode = StartupConnectionMode::None;
        });
        CloudSaveServiceModuleExtensions::AddCloudSaveService(builder, [](CloudSaveServiceConfig& config) { config.BlockSize = 2048; });
    });
    auto* service = CloudSaveService::Instance();
    ASSERT_NE(nullptr, service);
    ASSERT_NE(nullptr, service->Client());
    EXPECT_EQ(2048, service->Client()->BlockSize());
    EXPECT_FALSE(service->Connected()) << "no account signed in";
    auto& container = host->ServiceContainer();
    EXPECT_EQ(service->Client().get(), Vornis::Ioc::ServiceProviderExtensions::GetService<ICloudSaveClient>(container).get());
    EXPECT_EQ(service->Client().get(),
              Vornis::Ioc::ServiceProviderExtensions::GetService<ICloudSaveInternalClient>(container).get());
}

}  // namespace
