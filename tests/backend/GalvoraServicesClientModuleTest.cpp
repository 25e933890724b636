#include "backend/GalvoraServicesClientModule.h"

#include <gtest/gtest.h>

#include "BackendTestSupport.h"
#include "app/AppHostAction.h"
#include "backend/GalvoraServicesClient.h"

namespace {

using namespace Galvora;
using BackendTests::RecordingLogger;

class GalvoraServicesClientModuleTest : public BackendTests::BackendTest {};

TEST_F(GalvoraServicesClientModuleTest, AddsASynchronousConfigureAndAnAsynchronousRunStep) {
    BackendTests::StepRecordingBuilder builder;
    auto& returned = GalvoraServicesClientModuleExtensions::AddGalvoraServicesClient(builder, {});

    EXPECT_EQ(&builder, &returned);
    EXPECT_EQ(Vornis::AddModuleOptions::None, builder.modules.back().options);
    BackendTests::ExpectOneCommonServicesStep(builder.configureActions, "GalvoraServicesClient");
    BackendTests::ExpectOneCommonServicesStep(builder.runActions, "GalvoraServicesClient");
    EXPECT_NE(nullptr, std::dynamic_pointer_cast<Vornis::AppHostAction>(builder.configureActions[0]));
    EXPECT_NE(nullptr, std::dynamic_pointer_cast<Vornis::AppHostActionAsync>(builder.runActions[0]));
}

TEST_F(GalvoraServicesClientModuleTest, ConfigureRegistersTheConfiguredClientAndRunMakesItReady) {
    auto logger = std::make_shared<RecordingLogger>();
    int actionCalls = 0;
    bool seenAtConfigure = false;
    bool readyAtConfigure = true;
    bool readyAtLaterRun = false;
    RunHost([&](Vornis::IAppHostBuilder& builder) {
        GalvoraServicesClientModuleExtensions::AddGalvoraServicesClient(builder, [&](GalvoraServicesClientConfig& config) {
            ++actionCalls;
            config.StartupConnectionMode = StartupConnectionMode::Login;
            config.Loggers = {logger};
        });
        Vornis::AppHostActionExtensions::AddConfigureAction(builder, "Probe", [&](Vornis::IAppHost&) {
            auto* client = GalvoraServicesClient::Instance();
            seenAtConfigure = client != nullptr;
            readyAtConfigure = client && client->IsReady();
        });
        Vornis::AppHostActionExtensions::AddRunAction(builder, "Probe", [&](Vornis::IAppHost&) {
            readyAtLaterRun = GalvoraServicesClient::Instance()->IsReady();
        });
    });

    EXPECT_EQ(1, actionCalls);
    EXPECT_TRUE(seenAtConfigure) << "registered by the configure step";
    EXPECT_FALSE(readyAtConfigure) << "ready only once its run step ran";
    EXPECT_TRUE(readyAtLaterRun);
    ASSERT_NE(nullptr, GalvoraServicesClient::Instance());
    EXPECT_EQ(StartupConnectionMode::Login, GalvoraServicesClient::Instance()->StartupConnectionMode());
    ASSERT_EQ(1u, logger->lines.size());
    EXPECT_EQ(Wendax::Loggers::LogLevel::Information, logger->lines[0].level);
    EXPECT_EQ("Galvora services client configured. Startup connection mode = 2.", logger->lines[0].message);
}

TEST_F(GalvoraServicesClientModuleTest, WithoutAHostOrWithoutTheModuleThereIsNoClient) {
    EXPECT_EQ(nullptr, GalvoraServicesClient::Instance());
    RunHost([](Vornis::IAppHostBuilder&) {});
    EXPECT_EQ(nullptr, GalvoraServicesClient::Instance());
}

}  // namespace
