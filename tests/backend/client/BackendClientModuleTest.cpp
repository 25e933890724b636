// The plain client's module and run: the configuration's defaults, the shorthands, the session
// file and the one client a process runs.
#include "backend/client/BackendClientModule.h"

#include <gtest/gtest.h>

#include "BackendClientTestSupport.h"
#include "app/AppHostAction.h"
#include "app/CapturingHostBuilder.h"
#include "app/ioc/ServiceProviderExtensions.h"
#include "app/storage/SaveWorker.h"
#include "app/storage/StorageService.h"
#include "backend/authenticators/DeviceIdAuthenticator.h"
#include "backend/client/BackendClient.h"
#include "backend/client/BackendClientSettings.h"
#include "platform/core/Console.h"
#include "platform/core/Errors.h"
#include "support/FileModes.h"

namespace {

using namespace Galvora;
using BackendClientTests::BackendClientTest;
using Wendax::Loggers::LogLevel;

// The empty subclass only gives these cases a suite of their own. GoogleTest builds a new fixture
// for each case, so the host, the client, the logger and the recorded lists start fresh every
// time.
class BackendClientModuleTest : public BackendClientTest {};

// No host is built here. The capturing builder collects what each shorthand adds, so the steps are
// inspected without a client being run.
TEST_F(BackendClientModuleTest, EachShorthandAddsOneModuleOfAnUnnamedConfigureAndAnAsynchronousRunStep) {
    auto given = std::make_shared<BackendClientConfig>();
    // Storing the generic lambdas as std::function lets one loop put the three overloads through
    // the same checks: configuration with action, action alone, configuration alone.
    const std::function<void(TestSupport::CapturingHostBuilder&)> forms[] = {
        [&](auto& b) { BackendClientModuleExtensions::AddBackendClient(b, given, [](BackendClientConfig&) {}); },
        [&](auto& b) { BackendClientModuleExtensions::AddBackendClient(b, [](BackendClientConfig&) {}); },
        [&](auto& b) { BackendClientModuleExtensions::AddBackendClient(b, given); },
    };
    for (const auto& add : forms) {
        TestSupport::CapturingHostBuilder builder;
        add(builder);
        // The sizes are asserted rather than expected because the lines below index element 0,
        // which would be undefined on an empty vector.
        ASSERT_EQ(1u, builder.modules.size());
        EXPECT_EQ(Vornis::AddModuleOptions::None, builder.modules[0].options);
        ASSERT_EQ(1u, builder.configureActions.size());
        ASSERT_EQ(1u, builder.runActions.size());
        for (const auto& step : {builder.configureActions[0], builder.runActions[0]}) {
            EXPECT_EQ("", step->ServiceName());
            EXPECT_EQ(Vornis::AppHostLayer::CommonServices, step->Layer());
            EXPECT_EQ(Vornis::AppHostQueue::Main, step->Queue());
        }
        // The cast gives null for any other type, so this pair pins the configure step as the
        // synchronous action and the run step as the asynchronous one.
        EXPECT_NE(nullptr, std::dynamic_pointer_cast<Vornis::AppHostAction>(builder.configureActions[0]));
        EXPECT_NE(nullptr, std::dynamic_pointer_cast<Vornis::AppHostActionAsync>(builder.runActions[0]));
    }
}

// An action that sets the server alone runs with every other default; the default sign-in method
// lands in the configuration the module holds.
TEST_F(BackendClientModuleTest, AnActionSettingOnlyTheServerRunsWithTheDefaults) {
    // The configuration passed in is null, so the module has to supply the object that the action
    // edits. The test keeps the module pointer to read that object back through Config() after the
    // run.
    auto module = std::make_shared<BackendClientModule>(
        nullptr, [](BackendClientConfig& config) { config.ServerUrl = "http://127.0.0.1"; });
    auto failure = RunHost([&](Vornis::IAppHostBuilder& builder) { builder.AddModule(module); });
    ASSERT_EQ(nullptr, failure) << Platform::FullText(failure);
    const auto& seen = module->Config();
    ASSERT_NE(nullptr, seen);
    EXPECT_EQ(7350, seen->Port);
    EXPECT_TRUE(seen->UseGZip);
    EXPECT_FALSE(seen->EnableHttpLogging);
    EXPECT_EQ(StartupConnectionMode::Open, seen->StartupConnectionMode);
    EXPECT_EQ("quietmarsh", seen->ServerKey) << "the content's setting";
    EXPECT_FALSE(seen->Proxy);
    EXPECT_TRUE(seen->Loggers.empty());
    ASSERT_EQ(1u, seen->Authenticators.size());
    EXPECT_NE(nullptr, std::dynamic_pointer_cast<DeviceIdAuthenticator>(seen->Authenticators[0]));

    auto& container = host->ServiceContainer();
    auto pure = Vornis::Ioc::ServiceProviderExtensions::GetService<PureBackendClient>(container);
    auto common = Vornis::Ioc::ServiceProviderExtensions::GetService<IBackendClient>(container);
    ASSERT_NE(nullptr, pure);
    // Converting the concrete pointer to the interface first makes both sides the same type, so a
    // base subobject at another address cannot look like a second client.
    EXPECT_EQ(static_cast<IBackendClient*>(pure.get()), common.get()) << "one client under both";
    EXPECT_TRUE(pure->IsReady());
    EXPECT_EQ(nullptr, BackendClient::Instance()) << "no publisher services client runs";
}

TEST_F(BackendClientModuleTest, TheServerKeySettingIsOverriddenByTheEnvironment) {
    ::setenv(BackendClientSettings::ServerKeyVariable, "from-the-environment", 1);
    // The variable is set around this one call only. It is gone again before the checks, so the
    // second Load below has to come back to the content's value, which shows that the override is
    // read per call and not kept.
    auto loaded = BackendClientSettings::Load();
    ::unsetenv(BackendClientSettings::ServerKeyVariable);
    EXPECT_EQ("from-the-environment", loaded.ServerKey);
    EXPECT_EQ("quietmarsh", BackendClientSettings::Load().ServerKey);
    // A configuration constructed after Set starts with the key that Set stored, without going
    // through Load here.
    BackendClientSettings::Set({"set-for-the-run"});
    EXPECT_EQ("set-for-the-run", BackendClientConfig().ServerKey);
}

TEST_F(BackendClientModuleTest, WithLoggersTheDefaultSignInIsAddedOnceWithAWarning) {
    // ServerConfig fills in a logger but no authenticator, which is the case that makes the client
    // add its default. Mode None keeps the run from signing in.
    auto config = ServerConfig(StartupConnectionMode::None);
    RunClient(config);
    ASSERT_EQ(1u, config->Authenticators.size());
    // Level and text must both match, and the count must be exactly 1, so a missing warning and a
    // repeated one both fail.
    EXPECT_EQ(1, std::count_if(logger->lines.begin(), logger->lines.end(), [](const auto& line) {
                  return line.level == LogLevel::Warning &&
                         line.message == "Missing authenticators. Added DeviceIdAuthenticator by default.";
              }));
}

// The action sees the caller's own object, not a copy, and the client runs with what it set.
TEST_F(BackendClientModuleTest, TheActionEditsTheCallersConfiguration) {
    // The mode starts as Open so that None can only come from the action. A client that read the
    // mode before the action ran would connect, and the Closed status and empty journal below
    // would not hold.
    auto config = ServerConfig(StartupConnectionMode::Open);
    auto failure = RunHost([&](Vornis::IAppHostBuilder& builder) {
        BackendClientModuleExtensions::AddBackendClient(builder, config, [&](BackendClientConfig& edited) {
            // Comparing addresses proves identity; equal values alone would also pass for a copy.
            EXPECT_EQ(config.get(), &edited);
            edited.StartupConnectionMode = StartupConnectionMode::None;
        });
    });
    ASSERT_EQ(nullptr, failure);
    EXPECT_EQ(StartupConnectionMode::None, config->StartupConnectionMode);
    auto pure = Vornis::Ioc::ServiceProviderExtensions::GetService<PureBackendClient>(host->ServiceContainer());
    EXPECT_TRUE(pure->IsReady());
    EXPECT_EQ(ConnectionStatus::Closed, pure->ConnectionStatus());
    EXPECT_EQ(0u, LocalServer().Journal().Entries().size()) << "mode None: nothing sent";
}

// The empty pointer still leads to a configuration with an empty ServerUrl, and the url check then
// ends the run. RunHost hands the failure back as an exception pointer, so nothing is thrown into
// the test.
TEST_F(BackendClientModuleTest, WithNeitherConfigurationNorActionTheRunFailsOnTheMissingServer) {
    auto failure = RunHost([](Vornis::IAppHostBuilder& builder) {
        BackendClientModuleExtensions::AddBackendClient(builder, std::shared_ptr<BackendClientConfig>());
    });
    ASSERT_NE(nullptr, failure);
    EXPECT_NE(std::string::npos, Platform::ErrorMessage(failure).find("Server url is invalid ''"))
        << Platform::FullText(failure);
    // The client is registered in the container even though its run failed. It must not be ready,
    // and it must not have left a storage entry behind, because an entry under this id would make
    // a later client's run throw.
    auto pure = Vornis::Ioc::ServiceProviderExtensions::GetService<PureBackendClient>(host->ServiceContainer());
    EXPECT_FALSE(pure->IsReady());
    EXPECT_EQ(nullptr, Vornis::Storage::StorageService::Instance().FindDataProvider(BackendBaseClient::StorageId));
}

TEST_F(BackendClientModuleTest, TheBaseUrlIsTheServerWithoutTrailingSlashes) {
    for (const char* url : {"http://127.0.0.1", "http://127.0.0.1/", "http://127.0.0.1///"}) {
        SCOPED_TRACE(url);
        auto pure = std::make_shared<PureBackendClient>();
        auto config = ServerConfig(StartupConnectionMode::None);
        config->ServerUrl = url;
        // The client is run directly, without a host. In mode None the task is already complete
        // when the call returns, so no frames are needed.
        auto run = pure->RunAsync(config, {});
        ASSERT_TRUE(run.IsCompletedSuccessfully());
        EXPECT_EQ("http://127.0.0.1", pure->GetUrl(""));
        // Each run registers the session store under the same id, and a second registration
        // throws. Without this removal the next url would fail for that reason instead of being
        // tested.
        Vornis::Storage::StorageService::Instance().RemoveDataProvider(BackendBaseClient::StorageId);
    }
}

// The checks throw out of RunAsync itself and not through the returned task, so a plain try and
// catch sees them without awaiting anything.
TEST_F(BackendClientModuleTest, ArgumentsAndTheServerUrlAreCheckedBeforeAnythingIsSetUp) {
    auto pure = std::make_shared<PureBackendClient>();
    try {
        auto run = pure->RunAsync(nullptr, {});
        FAIL() << "ran";
    } catch (const Platform::ArgumentNullException& error) {
        EXPECT_EQ("config", error.ParamName());
    }
    for (const char* url : {"", "https://", "http:///"}) {
        SCOPED_TRACE(url);
        auto config = ServerConfig(StartupConnectionMode::None);
        config->ServerUrl = url;
        try {
            auto run = pure->RunAsync(config, {});
            FAIL() << "ran";
        } catch (const Platform::ArgumentException& error) {
            EXPECT_EQ("Server url is invalid '" + std::string(url) + "'", error.Message());
        }
    }
    // The same client object went through four rejected calls, one null configuration and three
    // urls, and must still be untouched.
    EXPECT_FALSE(pure->IsReady());
    EXPECT_EQ(nullptr, Vornis::Storage::StorageService::Instance().FindDataProvider(BackendBaseClient::StorageId));
}

TEST_F(BackendClientModuleTest, ASecondClientFailsOnTheSessionStoresId) {
    auto first = std::make_shared<PureBackendClient>();
    // The first client stays alive and registered for the rest of the test; its entry is what the
    // second one collides with.
    auto running = first->RunAsync(ServerConfig(StartupConnectionMode::None), {});
    ASSERT_TRUE(running.IsCompletedSuccessfully());
    auto second = std::make_shared<PureBackendClient>();
    EXPECT_THROW((void)second->RunAsync(ServerConfig(StartupConnectionMode::None), {}), Platform::DuplicateKeyException);
    EXPECT_FALSE(second->IsReady());
    // The failed second run must not take the first client's entry down with it: the entry is
    // still found and still saves by itself.
    auto* entry = Vornis::Storage::StorageService::Instance().FindDataProvider(BackendBaseClient::StorageId);
    ASSERT_NE(nullptr, entry);
    EXPECT_TRUE(entry->AutosaveEnabled());
}

// The record holds the session's tokens; a file that cannot be opened keeps the session in
// memory for the run, and nothing is written over it.
TEST_F(BackendClientModuleTest, TheSessionFileIsOwnerOnlyAndOneThatCannotBeOpenedIsLeftAsItIs) {
    // Mode Login signs in during startup, so there are tokens to write to the session file.
    auto config = ServerConfig(StartupConnectionMode::Login);
    RunClient(config);
    ASSERT_TRUE(PumpUntil([&] { return client->Connected(); }));
    const auto file = _data.PathOf(PureBackendClient::DataFileName);
    // The record's saves do their file work on the save worker: the file is read once it is done.
    auto& saves = Vornis::Storage::SaveWorker::Instance();
    saves.WaitFor(file);
    // The octal 0600 means read and write for the owner and nothing for anybody else. It is
    // checked again after a second save, since rewriting a file could give it a wider mode.
    EXPECT_EQ(0600, TestSupport::PermissionsOf(file));
    Vornis::Storage::StorageService::Instance().SaveAll();
    saves.WaitFor(file);
    EXPECT_EQ(0600, TestSupport::PermissionsOf(file));

    // The first client's host and storage entry have to go before another client can register the
    // same id. The wait above has already let the pending save finish, so it cannot put the file
    // back after the removal below.
    Vornis::AppHost::ResetForTests();
    Vornis::Storage::StorageService::Instance().RemoveDataProvider(BackendBaseClient::StorageId);
    std::filesystem::remove(file);
    // A directory in the file's place makes opening fail whichever user runs the tests. Taking
    // permissions away would not stop a superuser.
    std::filesystem::create_directories(file);
    // The capture has to start before the run, because the load failure is reported during it.
    Platform::ConsoleCapture console;
    auto pure = std::make_shared<PureBackendClient>();
    auto run = pure->RunAsync(ServerConfig(StartupConnectionMode::Login), {});
    ASSERT_TRUE(run.IsCompletedSuccessfully());
    EXPECT_EQ(1u, console.Count("Failed to load file 'backend-service.json'; the backend session is kept for this run only."));
    ASSERT_TRUE(PumpUntil([&] { return pure->Connected(); })) << "signs in all the same";
    Vornis::Storage::StorageService::Instance().SaveAll();
    EXPECT_TRUE(std::filesystem::is_directory(file));
}

}  // namespace
