// The base client against the in-process game backend: its checks, its start-up open, the
// account it keeps in step with the connection, and the calls it passes through.
#include "backend/client/BackendBaseClient.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "BackendClientTestSupport.h"
#include "app/AppHost.h"
#include "app/storage/SaveWorker.h"
#include "app/storage/StorageService.h"
#include "backend/client/Account.h"
#include "platform/core/Console.h"
#include "platform/core/Errors.h"
#include "platform/data/Base64.h"
#include "platform/gamebackend/ApiErrors.h"
#include "support/FileModes.h"

namespace {

using namespace Galvora;
using BackendClientTests::AccountRoute;
using BackendClientTests::BackendClientTest;
using Wendax::Loggers::LogLevel;

// Adds ways to read a task's failure and to make the account load fail a set number of times after
// a sign-in.
class BackendBaseClientTest : public BackendClientTest {
protected:
    /// The message of the failure the task ended with ("" when it succeeded).
    template <class T>
    std::string FailureOf(Platform::Task<T>& task) {
        // Runs the task to its end without throwing, so the failure can be read as a message.
        Await(task);
        return task.Error() ? Platform::ErrorMessage(task.Error()) : std::string();
    }
    /// Signs in with the account load's first `failures` reads refused, and returns once its
    /// first read was answered.
    void SignInWithFailingAccountReads(int failures) {
        RunClient(ServerConfig(StartupConnectionMode::None));
        // The sign-in reads the account once itself (for its links), beside the load's first read.
        Accounts().FailNext(AccountRoute, 1 + failures, 500, 13, "Internal error.");
        auto login = client->LoginAsync();
        Result(login);
        // The sign-in's own read and the load's first one. Only when both have arrived is the load
        // waiting for its next try.
        ASSERT_TRUE(WaitForArrivals(AccountRoute, 2));
        Settle();
    }
};

TEST_F(BackendBaseClientTest, BeforeTheRunCheckedOperationsFailNotReadyAndSendNothing) {
    // Never run, so every checked call below has to stop at the ready check.
    auto pure = std::make_shared<PureBackendClient>();
    EXPECT_FALSE(pure->IsReady());
    EXPECT_FALSE(pure->Connected());
    EXPECT_EQ(ConnectionStatus::Closed, pure->ConnectionStatus());
    auto account = pure->GetAccountAsync();
    EXPECT_EQ("Service not ready.", FailureOf(account));
    auto metadata = pure->GetUserMetadataJsonAsync();
    EXPECT_EQ("Service not ready.", FailureOf(metadata)) << "ready is checked before the account";
    auto user = pure->GetUserAsync("u1");
    EXPECT_EQ("Service not ready.", FailureOf(user));
    // GetUrl has no task to carry a failure, so it throws at the call.
    try {
        (void)pure->GetUrl("/v1/user");
        ADD_FAILURE() << "GetUrl answered";
    } catch (const Platform::InvalidOperationException& error) {
        EXPECT_EQ("Service not ready.", error.Message());
    }
    EXPECT_TRUE(LocalServer().Journal().Entries().empty());
}

TEST_F(BackendBaseClientTest, WithoutAnAccountTheOwnUsersOperationsFailNoAccountAndGetUrlJoinsPaths) {
    RunClient(ServerConfig(StartupConnectionMode::None));
    auto metadata = client->GetUserMetadataJsonAsync();
    EXPECT_EQ("No account.", FailureOf(metadata));
    // Reading other users needs the own account too, and the check comes before any request.
    auto users = client->GetUsersAsync({"u1"});
    EXPECT_EQ("No account.", FailureOf(users));
    EXPECT_TRUE(LocalServer().Journal().Entries().empty());

    const std::string base = "http://127.0.0.1";
    // A slash is added only where a non-empty path lacks one: "v1/user" and "/v1/user" give the
    // same address, an empty path gives the bare base, and "//x" keeps both of its slashes.
    const std::pair<const char*, std::string> paths[] = {
        {"/v1/user", base + "/v1/user"}, {"v1/user", base + "/v1/user"}, {"", base}, {"//x", base + "//x"}};
    for (const auto& [path, url] : paths) {
        SCOPED_TRACE(path);
        EXPECT_EQ(url, client->GetUrl(path));
    }
}

TEST_F(BackendBaseClientTest, TheStartupModeDecidesWhetherTheClientRestoresOrSignsIn) {
    // Each row pairs a mode with what the client finds at its start: a stored session or none, and
    // a server that accepts or refuses the open.
    struct Case {
        const char* name;
        StartupConnectionMode mode;
        bool storedSession;
        bool openFails;
        ConnectionStatus expected;
        bool signsIn;
    };
    const Case cases[] = {
        {"None", StartupConnectionMode::None, true, false, ConnectionStatus::Closed, false},
        {"Open without a stored session", StartupConnectionMode::Open, false, false, ConnectionStatus::Closed, false},
        {"Open with one", StartupConnectionMode::Open, true, false, ConnectionStatus::Open, false},
        {"Login without one", StartupConnectionMode::Login, false, false, ConnectionStatus::Open, true},
        {"Login after a failed open", StartupConnectionMode::Login, true, true, ConnectionStatus::Open, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Vornis::AppHost::ResetForTests();
        Vornis::Storage::StorageService::Instance().RemoveDataProvider(BackendBaseClient::StorageId);
        // Without this, a session stored by an earlier case would be found by the cases that need
        // none.
        std::filesystem::remove(_data.PathOf(PureBackendClient::DataFileName));
        if (c.storedSession) StoreDeviceSession();
        // Comes after the session is stored, so that requests made for the setup are not counted
        // as the client's.
        LocalServer().Journal().Clear();
        logger->lines.clear();
        // Refuses one account read, which is enough to fail the open; the login that follows is
        // answered normally.
        if (c.openFails) Accounts().FailNext(AccountRoute, 1, 500, 13, "Internal error.");

        RunClient(ServerConfig(c.mode));
        ASSERT_TRUE(client->IsReady()) << "ready without waiting for the network";
        if (c.expected == ConnectionStatus::Open) {
            ASSERT_TRUE(PumpUntil([&] { return client->HasAccount(); }));
        } else {
            // Gives an unwanted request time to show up before the journal is checked for being
            // empty.
            Settle();
            EXPECT_TRUE(LocalServer().Journal().Entries().empty()) << "nothing sent";
        }
        EXPECT_EQ(c.expected, client->ConnectionStatus());
        // Tells a restored session from a new sign-in: both end in Open, but only the sign-in
        // posts the device id.
        EXPECT_EQ(c.signsIn ? 1u : 0u, Requests("POST", "/backend/v1/auth/device"));
        const bool failureLogged = Logged(LogLevel::Error, "Failed to open connection (Mode = Login).\n");
        EXPECT_EQ(c.openFails, failureLogged) << "the failed open is logged although the login succeeded";
        // An open connection is closed before the next case resets the app host and starts another
        // client.
        if (client->Connected()) {
            auto closing = client->CloseAsync();
            Result(closing);
        }
        Settle();
    }
}

TEST_F(BackendBaseClientTest, OpeningLoadsTheAccountAndClosingResetsIt) {
    StoreDeviceSession("ann");
    RunClient(ServerConfig(StartupConnectionMode::Open));
    ASSERT_TRUE(PumpUntil([&] { return client->HasAccount(); }));
    Settle();
    const auto userId = client->Account()->UserId();
    ASSERT_TRUE(userId);
    EXPECT_TRUE(Logged(LogLevel::Debug, "ConnectionStatusChanged to 'Open'"));
    EXPECT_TRUE(Logged(LogLevel::Information, "Account loaded. Id = '" + *userId + "', Name = 'ann'"));
    ASSERT_EQ(1u, accounts.size());
    EXPECT_EQ(client->Account(), accounts[0].account);
    ASSERT_FALSE(statuses.empty());
    EXPECT_EQ(ConnectionStatus::Open, statuses.back().status);

    // Keeps the old account alive after the client lets go of it, as the concrete type, so that
    // its disposal can be seen.
    auto previous = std::dynamic_pointer_cast<Galvora::Account>(client->Account());
    auto closing = client->CloseAsync();
    Result(closing);
    Settle();
    EXPECT_FALSE(client->HasAccount());
    EXPECT_TRUE(previous->IsDisposed());
    EXPECT_EQ(std::nullopt, previous->UserId());
    EXPECT_TRUE(Logged(LogLevel::Information, "Account reset."));
    ASSERT_EQ(2u, accounts.size());
    // The reset is announced as a change to a null account, so a listener gets two events: one for
    // the load and one for the close.
    EXPECT_EQ(nullptr, accounts[1].account);
    EXPECT_EQ(ConnectionStatus::Closed, statuses.back().status);
}

// Read once at Open, then once a second: the third read, two seconds after Open, brings it.
TEST_F(BackendBaseClientTest, AFailingAccountReadIsAskedAgainEverySecond) {
    SignInWithFailingAccountReads(2);
    const double openAt = std::find_if(statuses.begin(), statuses.end(), [](const auto& s) {
                              return s.status == ConnectionStatus::Open;
                          })->ms;
    // Arrivals one and two were the sign-in's read and the load's first. Each delay brings one
    // more: the third is refused and the fourth succeeds, so no account may be announced before
    // either step.
    for (std::size_t arrivals = 3; arrivals <= 4; ++arrivals) {
        EXPECT_TRUE(accounts.empty());
        Advance(BackendBaseClient::AccountReloadDelayMs);
        ASSERT_TRUE(WaitForArrivals(AccountRoute, arrivals));
        Settle();
    }
    ASSERT_EQ(1u, accounts.size());
    // Two reload delays after Open, by the recorded event times.
    EXPECT_EQ(2000.0, accounts[0].ms - openAt);
    EXPECT_FALSE(Logged(LogLevel::Error, "")) << "the failed reads are not logged";
}

TEST_F(BackendBaseClientTest, AConnectionClosedWhileTheLoadWaitsEndsItWithoutAnAccount) {
    SignInWithFailingAccountReads(1);
    // The first read has failed and the next is still a delay away, so the close falls into the
    // waiting time.
    auto closing = client->CloseAsync();
    Result(closing);
    // Three delays are more than the load needs for another try, so a retry left running would
    // show itself.
    for (int second = 0; second < 3; ++second) {
        Advance(BackendBaseClient::AccountReloadDelayMs);
        Settle();
    }
    EXPECT_TRUE(accounts.empty());
    EXPECT_FALSE(client->HasAccount());
    // The sign-in's own read and the one failed read of the load.
    EXPECT_EQ(2u, Requests("GET", AccountRoute)) << "no read after the close";
}

TEST_F(BackendBaseClientTest, UsersMetadataAndRemoteCallsPassThroughTheConnection) {
    RunClient(ServerConfig(StartupConnectionMode::None));
    LogIn();
    const std::string own = *client->Account()->UserId();
    auto unknown = client->GetUserAsync("no-such-user");
    // An unknown user is an answer, not a failure: the task succeeds with null.
    EXPECT_EQ(nullptr, Result(unknown));
    auto known = client->GetUserAsync(own);
    auto user = Result(known);
    ASSERT_NE(nullptr, user);
    EXPECT_EQ(own, user->Id);
    auto metadata = client->GetUserMetadataJsonAsync();
    EXPECT_EQ("{}", Result(metadata));

    auto echo = client->RpcAsync("echo", R"({"n":1})");
    EXPECT_EQ(R"({"n":1})", Result(echo)->Payload);
    auto bare = client->RpcAsync("echo");
    // A call without a payload is echoed as an empty payload.
    EXPECT_EQ("", Result(bare)->Payload);
    auto failing = client->RpcAsync("fail", "x");
    Await(failing);
    // Rethrown to look at its type: a wrapped or translated error would not match.
    EXPECT_THROW(std::rethrow_exception(failing.Error()), Platform::GameBackend::ApiResponseException)
        << "the server's refusal reaches the caller unchanged";
    EXPECT_TRUE(client->Connected()) << "a refusal is no lost connection";
}

TEST_F(BackendBaseClientTest, TheHttpRequestLayerIsRefusedUntilItIsInstalled) {
    RunClient(ServerConfig(StartupConnectionMode::None));
    // The refusal comes before the null request matters, and through the task; CreateHttpRequest
    // below has no task and throws directly.
    auto sending = client->SendHttpRequestAsync(nullptr);
    EXPECT_EQ("The HTTP request layer is not installed.", FailureOf(sending));
    EXPECT_THROW((void)client->CreateHttpRequest(), Platform::InvalidOperationException);
    EXPECT_TRUE(LocalServer().Journal().Entries().empty());
}

// The engine log shows each request, but nothing a reader could act as the player or the game
// with; the session file that holds the tokens is the player's alone.
TEST_F(BackendBaseClientTest, HttpLoggingShowsNoTokenKeyOrIdAndTheSessionFileIsOwnerOnly) {
    auto config = ServerConfig(StartupConnectionMode::Login);
    config->EnableHttpLogging = true;
    // Starts before the client runs, so the lines of the sign-in are captured too.
    Platform::ConsoleCapture console;
    RunClient(config);
    ASSERT_TRUE(PumpUntil([&] { return client->HasAccount(); }));
    Settle();
    // Causes an update after the sign-in, so that the log also holds a request made with the
    // session's token.
    client->Account()->SetDisplayName("Ann");
    RunFrames(1);
    ASSERT_TRUE(PumpUntil([&] { return client->Account()->IsSynchorized(); }));

    const auto file = _data.PathOf(PureBackendClient::DataFileName);
    // The tokens' save does its file work on the save worker.
    Vornis::Storage::SaveWorker::Instance().WaitFor(file);
    EXPECT_EQ(0600, TestSupport::PermissionsOf(file));
    std::ifstream stored(file);
    const auto record = nlohmann::json::parse(stored, nullptr, false);
    const std::string token = record.value("AuthToken", ""), refresh = record.value("RefreshToken", "");
    // An empty text is found in every line, so the search below would prove nothing without a real
    // token.
    ASSERT_FALSE(token.empty());
    // The server key is listed twice, plain and as the Base64 of the key with a colon, the form it
    // takes in a Basic authorization header.
    const std::string secrets[] = {token,
                                   refresh,
                                   GameBackendTests::ServerKey,
                                   Platform::Base64::EncodeText(std::string(GameBackendTests::ServerKey) + ":"),
                                   BackendClientTests::Device,
                                   *client->Account()->UserId()};
    // Shows that logging was really on; with no lines at all the search for secrets would pass
    // without having looked at anything.
    std::size_t sends = 0;
    for (const auto& line : console.Messages()) {
        if (line.rfind("[GameBackend] Send: PUT ", 0) == 0 || line.rfind("[GameBackend] Send: POST ", 0) == 0) ++sends;
        for (const auto& secret : secrets) EXPECT_EQ(std::string::npos, line.find(secret)) << line;
    }
    EXPECT_LE(2u, sends) << "the sign-in and the update were logged";
}

}  // namespace
