#include "backend/CloudSaveServiceModule.h"

#include <gtest/gtest.h>

#include "BackendTestSupport.h"
#include "backend/CloudSaveService.h"
#include "backend/CloudSavesHelper.h"
#include "backend/GalvoraServicesClientModule.h"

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

TEST_F(CloudSaveServiceModuleTest, TheGameEnablesCloudSaveAsTheBackendSettingsSay) {
    struct Case {
        const char* name;
        bool withClient;
        bool cloudSaveEnabled;
        bool expected;
    };
    const Case cases[] = {
        {"no backend client: default off", false, false, false},
        {"backend settings switch it off", true, false, false},
        {"backend settings switch it on", true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Vornis::AppHost::ResetForTests();
        RunHost([&](Vornis::IAppHostBuilder& builder) {
            // Added before the client: the run step still sees the client's configure step.
            CloudSaveServiceModuleExtensions::AddCloudSaveService(builder, Game::CloudSavesHelper::Configure);
            if (c.withClient)
                GalvoraServicesClientModuleExtensions::AddGalvoraServicesClient(
                    builder, [&](GalvoraServicesClientConfig& config) { config.Settings.IsCloudSaveEnabled = c.cloudSaveEnabled; });
        });
        ASSERT_NE(nullptr, CloudSaveService::Instance());
        EXPECT_EQ(c.expected, CloudSaveService::Instance()->IsEnabled());
    }
}

}  // namespace
