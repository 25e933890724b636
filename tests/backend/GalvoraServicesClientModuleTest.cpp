#include "backend/GalvoraServicesClientModule.h"

#include <gtest/gtest.h>

#include "BackendTestSupport.h"
#include "app/AppHostAction.h"
#include "app/storage/StorageService.h"
#include "backend/GalvoraServicesClient.h"
#include "platform/core/Console.h"
#include "platform/storage/FileSystem.h"
#include "support/FileModes.h"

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

// The stored session is there for the connection from the run on; the storage service also writes
// it (owner-only, as the record's own save does) when the game pauses or quits.
TEST_F(GalvoraServicesClientModuleTest, RunLoadsTheSessionRecordAndRegistersItForAutosave) {
    const std::string file = _data.PathOf(GalvoraServicesClient::DataFileName);
    const std::string stored = R"({"AuthToken":"stored-auth","RefreshToken":"stored-refresh","CustomData":{"deviceId":"d-1"}})";
    Platform::FileSystem::WriteAllBytes(file, std::vector<std::uint8_t>(stored.begin(), stored.end()));
    RunHost([](Vornis::IAppHostBuilder& builder) { GalvoraServicesClientModuleExtensions::AddGalvoraServicesClient(builder, {}); });

    auto* client = GalvoraServicesClient::Instance();
    ASSERT_NE(nullptr, client);
    ASSERT_NE(nullptr, client->Data());
    EXPECT_EQ("stored-auth", client->Data()->AuthToken());
    EXPECT_EQ("d-1", client->Data()->GetString("deviceId"));
    EXPECT_EQ(client->Provider().get(), client->Data()->DataProvider());
    auto* entry = Vornis::Storage::StorageService::Instance().FindDataProvider(GalvoraServicesClient::StorageId);
    ASSERT_NE(nullptr, entry);
    EXPECT_TRUE(entry->AutosaveEnabled());

    client->Data()->SetAuthToken("new-auth");
    client->Data()->Save(false);
    client->Provider()->WaitForSaves();
    auto bytes = Platform::FileSystem::ReadAllBytes(file);
    EXPECT_NE(std::string::npos, std::string(bytes.begin(), bytes.end()).find("new-auth"));
    EXPECT_EQ(0600, TestSupport::PermissionsOf(file));
}

TEST_F(GalvoraServicesClientModuleTest, ASessionFileThatCannotBeOpenedIsLoggedAndTheRecordKeptInMemory) {
    Platform::FileSystem::CreateFolders(_data.PathOf(GalvoraServicesClient::DataFileName));
    Platform::ConsoleCapture console;
    RunHost([](Vornis::IAppHostBuilder& builder) { GalvoraServicesClientModuleExtensions::AddGalvoraServicesClient(builder, {}); });
    auto* client = GalvoraServicesClient::Instance();
    ASSERT_NE(nullptr, client);
    EXPECT_TRUE(client->IsReady());
    ASSERT_NE(nullptr, client->Data());
    EXPECT_EQ(nullptr, client->Provider());
    EXPECT_EQ(nullptr, Vornis::Storage::StorageService::Instance().FindDataProvider(GalvoraServicesClient::StorageId));
    EXPECT_EQ(1u, console.Count("Failed to load file 'qvcloud-service.json'; the backend session is kept for this run only."));
    client->Data()->SetAuthToken("t");
    client->Data()->Save(true);
    EXPECT_TRUE(Platform::FileSystem::FolderExists(_data.PathOf(GalvoraServicesClient::DataFileName)));
}

TEST_F(GalvoraServicesClientModuleTest, WithoutAHostOrWithoutTheModuleThereIsNoClient) {
    EXPECT_EQ(nullptr, GalvoraServicesClient::Instance());
    RunHost([](Vornis::IAppHostBuilder&) {});
    EXPECT_EQ(nullptr, GalvoraServicesClient::Instance());
}

}  // namespace
