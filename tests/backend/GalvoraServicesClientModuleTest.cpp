/*
 * Checks how the backend client is wired into the application host, from the steps its module adds
 * to the loading and saving of the stored session. One test hands the module a recording builder
 * and inspects the steps without running them; the others look at the process before or after a
 * real host has run. The order of the two steps matters throughout: configure registers the
 * client, and run loads the session and makes the client ready. ConfigureOffline supplies settings
 * that complete this set-up without opening a connection.
 */
#include "backend/GalvoraServicesClientModule.h"

#include <gtest/gtest.h>

#include "BackendTestSupport.h"
#include "app/AppHostAction.h"
#include "app/storage/SaveWorker.h"
#include "app/storage/StorageService.h"
#include "app/ioc/ServiceProviderExtensions.h"
#include "backend/GalvoraServicesClient.h"
#include "backend/client/BackendClient.h"
#include "platform/core/Console.h"
#include "platform/storage/FileSystem.h"
#include "support/FileModes.h"

namespace {

using namespace Galvora;

class GalvoraServicesClientModuleTest : public BackendTests::BackendTest {};

TEST_F(GalvoraServicesClientModuleTest, AddsASynchronousConfigureAndAnAsynchronousRunStep) {
    BackendTests::StepRecordingBuilder builder;
    // An empty action is enough, because the builder records the steps and nothing runs them.
    auto& returned = GalvoraServicesClientModuleExtensions::AddGalvoraServicesClient(builder, GalvoraServicesClientModule::ConfigAction{});

    EXPECT_EQ(&builder, &returned);
    EXPECT_EQ(Vornis::AddModuleOptions::None, builder.modules.back().options);
    BackendTests::ExpectOneCommonServicesStep(builder.configureActions, "GalvoraServicesClient");
    BackendTests::ExpectOneCommonServicesStep(builder.runActions, "GalvoraServicesClient");
    // The cast yields null for the wrong kind of step, so these two lines pin configure as
    // synchronous and run as asynchronous.
    EXPECT_NE(nullptr, std::dynamic_pointer_cast<Vornis::AppHostAction>(builder.configureActions[0]));
    EXPECT_NE(nullptr, std::dynamic_pointer_cast<Vornis::AppHostActionAsync>(builder.runActions[0]));
}

// A client that sets up only: no network in this folder's tests.
void ConfigureOffline(GalvoraServicesClientConfig& config) {
    // Key and address are both needed for GetUrl, which builds its result from them; the mode
    // keeps the run step from connecting.
    config.AppKey = "K";
    config.ServerUrl = "http://127.0.0.1/";
    config.StartupConnectionMode = StartupConnectionMode::None;
}

TEST_F(GalvoraServicesClientModuleTest, ConfigureRegistersOneClientUnderItsInterfacesAndRunMakesItReady) {
    int actionCalls = 0;
    IGalvoraServicesClient* seenAtConfigure = nullptr;
    std::string atConfigure;
    bool readyAtLaterRun = false;
    auto host = RunHost([&](Vornis::IAppHostBuilder& builder) {
        GalvoraServicesClientModuleExtensions::AddGalvoraServicesClient(builder, [&](GalvoraServicesClientConfig& config) {
            ++actionCalls;
            EXPECT_EQ(443, config.Port) << "the publisher's port";
            ConfigureOffline(config);
        });
        // Added after the module, so this probe runs once the module's own configure step has
        // finished but before any run step.
        Vornis::AppHostActionExtensions::AddConfigureAction(builder, "Probe", [&](Vornis::IAppHost&) {
            seenAtConfigure = BackendClient::Instance();
            // GetUrl serves as the test of readiness: it throws until the client's run step is
            // done. The error is caught inside the step, so that the host goes on starting and the
            // message can be compared later.
            try {
                if (seenAtConfigure) atConfigure = seenAtConfigure->GetUrl("");
            } catch (const Platform::InvalidOperationException& error) {
                atConfigure = error.Message();
            }
        });
        Vornis::AppHostActionExtensions::AddRunAction(builder, "Probe", [&](Vornis::IAppHost&) {
            readyAtLaterRun = BackendClient::Instance()->GetUrl("v1") == "http://127.0.0.1/api/K/v1";
        });
    });

    EXPECT_EQ(1, actionCalls);
    ASSERT_NE(nullptr, seenAtConfigure) << "registered by the configure step";
    EXPECT_EQ("Service not ready.", atConfigure) << "ready once its run step ran";
    EXPECT_TRUE(readyAtLaterRun);
    auto& container = host->ServiceContainer();
    auto self = Vornis::Ioc::ServiceProviderExtensions::GetService<GalvoraServicesClient>(container);
    auto common = Vornis::Ioc::ServiceProviderExtensions::GetService<IBackendClient>(container);
    ASSERT_NE(nullptr, self);
    EXPECT_TRUE(self->IsReady());
    // Both sides are brought to the same interface type before comparing, since one object can
    // have different addresses for its different bases.
    EXPECT_EQ(static_cast<IGalvoraServicesClient*>(self.get()), BackendClient::Instance());
    EXPECT_EQ(static_cast<IBackendClient*>(self.get()), common.get());
    // Ready does not mean connected: the client can build addresses while its connection is still
    // closed.
    EXPECT_EQ(ConnectionStatus::Closed, self->ConnectionStatus());
}

// The stored session is there for the connection from the run on; the storage service also writes
// it (owner-only, as the record's own save does) when the game pauses or quits.
TEST_F(GalvoraServicesClientModuleTest, RunLoadsTheSessionRecordAndRegistersItForAutosave) {
    const std::string file = _data.PathOf(GalvoraServicesClient::DataFileName);
    const std::string stored = R"({"AuthToken":"stored-auth","RefreshToken":"stored-refresh","CustomData":{"deviceId":"d-1"}})";
    // Written before the host starts, because the run step is what reads it.
    Platform::FileSystem::WriteAllBytes(file, std::vector<std::uint8_t>(stored.begin(), stored.end()));
    RunHost([](Vornis::IAppHostBuilder& builder) {
        GalvoraServicesClientModuleExtensions::AddGalvoraServicesClient(builder, &ConfigureOffline);
    });

    auto* entry = Vornis::Storage::StorageService::Instance().FindDataProvider(GalvoraServicesClient::StorageId);
    ASSERT_NE(nullptr, entry);
    EXPECT_TRUE(entry->AutosaveEnabled());
    auto provider = std::dynamic_pointer_cast<Vornis::Storage::IDataProvider<BackendClientData>>(entry->DataProvider);
    ASSERT_NE(nullptr, provider);
    auto* data = provider->Data();
    ASSERT_NE(nullptr, data);
    EXPECT_EQ("stored-auth", data->AuthToken());
    EXPECT_EQ("d-1", data->GetString("deviceId"));

    data->SetAuthToken("new-auth");
    data->Save(false);
    // The save is handed to a worker, so the file is read back only after the worker has finished.
    Vornis::Storage::SaveWorker::Instance().WaitForAll();
    auto bytes = Platform::FileSystem::ReadAllBytes(file);
    EXPECT_NE(std::string::npos, std::string(bytes.begin(), bytes.end()).find("new-auth"));
    // Octal 0600: the owner may read and write, and nobody else has access to the stored tokens.
    EXPECT_EQ(0600, TestSupport::PermissionsOf(file));
}

TEST_F(GalvoraServicesClientModuleTest, ASessionFileThatCannotBeOpenedIsLoggedAndTheRecordKeptInMemory) {
    // A folder under the file's name makes opening it fail, without depending on permissions,
    // which an administrator account could bypass.
    Platform::FileSystem::CreateFolders(_data.PathOf(GalvoraServicesClient::DataFileName));
    // Installed before the host runs, so that it catches what is logged during the start.
    Platform::ConsoleCapture console;
    auto host = RunHost([](Vornis::IAppHostBuilder& builder) {
        GalvoraServicesClientModuleExtensions::AddGalvoraServicesClient(builder, &ConfigureOffline);
    });
    auto client = Vornis::Ioc::ServiceProviderExtensions::GetService<GalvoraServicesClient>(host->ServiceContainer());
    ASSERT_NE(nullptr, client);
    EXPECT_TRUE(client->IsReady());
    EXPECT_EQ(1u, console.Count("Failed to load file 'qvcloud-service.json'; the backend session is kept for this run only."));
    // A later save of everything must leave the folder in place, since the session now lives in
    // memory alone.
    Vornis::Storage::StorageService::Instance().SaveAll();
    EXPECT_TRUE(Platform::FileSystem::FolderExists(_data.PathOf(GalvoraServicesClient::DataFileName)));
}

TEST_F(GalvoraServicesClientModuleTest, WithoutAHostOrWithoutTheModuleThereIsNoClient) {
    // Checked before any host exists, and again below with a host that lacks the module; both give
    // null, so callers must test for it.
    EXPECT_EQ(nullptr, BackendClient::Instance());
    RunHost([](Vornis::IAppHostBuilder&) {});
    EXPECT_EQ(nullptr, BackendClient::Instance());
}

}  // namespace
