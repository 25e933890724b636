// Calls through the connection: the wait for an open connection, the restore and retry after an
// invalid token, the close after a lost server, calls without a session, the shared socket, and
// the two small failure types of the backend code.
#include "backend/connection/Connection.h"

#include <gtest/gtest.h>

#include <functional>

#include "ConnectionTestSupport.h"
#include "backend/connection/ExceptionsCollector.h"
#include "backend/connection/StorageObjectNotFoundException.h"
#include "platform/gamebackend/ApiErrors.h"
#include "platform/http/HttpClient.h"

namespace {

using namespace ConnectionTests;
using Galvora::BackendClientPtr;
using Galvora::BackendSessionPtr;
using Galvora::BackendSocketPtr;
using Galvora::ConnectionStatus;
using Platform::CancellationToken;
using Level = Wendax::Loggers::LogLevel;

/// An account read through the connection that remembers each invocation's session and failure.
struct AccountCall {
    struct Record {
        std::vector<std::string> authTokens;
        std::vector<std::exception_ptr> failures;
    };
    std::shared_ptr<Record> record = std::make_shared<Record>();

    Platform::Task<std::shared_ptr<Platform::GameBackend::ApiAccount>> operator()(const BackendClientPtr& client,
                                                                                 const BackendSessionPtr& session,
                                                                                 CancellationToken token) const {
        return Read(client, session, token, record);
    }
    static Platform::Task<std::shared_ptr<Platform::GameBackend::ApiAccount>> Read(BackendClientPtr client,
                                                                                   BackendSessionPtr session,
                                                                                   CancellationToken token,
                                                                                   std::shared_ptr<Record> record) {
        record->authTokens.push_back(session->AuthToken());
        try {
            auto reading = client->GetAccountAsync(session, std::nullopt, token);
            co_return co_await std::move(reading);
        } catch (...) {
            record->failures.push_back(std::current_exception());
            throw;
        }
    }
    std::size_t Invocations() const { return record->authTokens.size(); }
};

TEST_F(ConnectionTest, CallsWhileClosedOrLoggingOutFailAtOnceWithoutRunningTheAction) {
    struct Case {
        ConnectionStatus status;
        const char* message;
    };
    const Case cases[] = {
        {ConnectionStatus::Closed, "Connection has invalid state (Closed)."},
        {ConnectionStatus::LoggingOut, "Connection has invalid state (LoggingOut)."},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.message);
        auto& c = Connect();
        Platform::Task<void> logout;
        if (test.status == ConnectionStatus::LoggingOut) {
            LogIn();
            adapter->Hold();
            logout = c.LogoutAsync();
        }
        AccountCall action;
        auto call = c.ExecuteAsync(action);
        ASSERT_TRUE(call.IsFaulted());
        EXPECT_THROW(std::rethrow_exception(call.Error()), Platform::InvalidOperationException);
        EXPECT_EQ(test.message, Platform::ErrorMessage(call.Error()));
        EXPECT_EQ(0u, action.Invocations());
        adapter->Release();
        Settle();
    }
}

// A call made while the connection opens waits for it: it runs with the session the open stored,
// or ends with the cancellation error when the open fails or the caller cancels.
TEST_F(ConnectionTest, CallWhileOpeningRunsOnceOpenOrEndsWithTheOpen) {
    enum class Then { OpenSucceeds, OpenFails, CallerCancels };
    for (Then then : {Then::OpenSucceeds, Then::OpenFails, Then::CallerCancels}) {
        SCOPED_TRACE(static_cast<int>(then));
        data = std::make_shared<Galvora::BackendClientData>();
        StoreDeviceSession();
        ExpireAuthTokenOnServer();  // the open refreshes: the call must get the stored, new session
        if (then == Then::OpenFails) Accounts().FailNext(AccountRoute, 1, 500, 13, "Internal error.");
        auto& c = Connect();
        adapter->Hold();
        auto open = c.OpenAsync();
        Platform::CancellationTokenSource caller;
        AccountCall action;
        auto call = c.ExecuteAsync(action, caller.Token());
        RunFrames(2);
        EXPECT_FALSE(call.IsCompleted());
        EXPECT_EQ(0u, action.Invocations()) << "waits while Opening";
        if (then == Then::CallerCancels) {
            caller.Cancel();
            RunFrames(1);
            EXPECT_TRUE(call.IsCanceled()) << "at the next pass";
        }
        adapter->Release();
        Await(call);
        switch (then) {
            case Then::OpenSucceeds:
                ASSERT_TRUE(call.IsCompletedSuccessfully()) << Platform::FullText(call.Error());
                ASSERT_EQ(1u, action.Invocations());
                EXPECT_EQ(*data->AuthToken(), action.record->authTokens[0]);
                EXPECT_FALSE(call.Result()->User.Id.empty());
                break;
            case Then::OpenFails:
            case Then::CallerCancels:
                EXPECT_TRUE(call.IsCanceled());
                EXPECT_EQ(0u, action.Invocations());
                break;
        }
        Await(open);
        EXPECT_EQ(then == Then::OpenFails, open.IsFaulted()) << "the caller's cancel leaves the open alone";
        Settle();
        c.SetKeepConnected(false);
    }
}

// One rejected auth token per call: a warning per call, one refresh shared by the calls, one
// retry each with the refreshed session, whose tokens are stored.
TEST_F(ConnectionTest, InvalidTokenRestoresTheSessionOnceAndRetries) {
    for (std::size_t calls : {1u, 2u}) {
        SCOPED_TRACE(std::to_string(calls) + " call(s) at once");
        auto& c = Connect();
        LogIn();
        const auto oldToken = *data->AuthToken();
        // Tokens carry their expiry in seconds: a refresh in the same second repeats the auth token.
        LocalServer().Clock().Advance(std::chrono::seconds(1));
        const auto refreshes = Requests(RefreshRoute);
        logger->lines.clear();
        Accounts().FailNext(AccountRoute, static_cast<int>(calls), 401, 16, "Auth token invalid");
        std::vector<AccountCall> actions(calls);
        std::vector<Platform::Task<std::shared_ptr<Platform::GameBackend::ApiAccount>>> tasks;
        // Every rejection is in before a call resumes, and the refresh is held until every call has
        // met it: the calls meet one running restore.
        adapter->Hold();
        for (auto& action : actions) tasks.push_back(c.ExecuteAsync(action));
        Platform::Http::HttpClient::WaitIdle();
        adapter->ReleaseHeld();
        RunFrames(1);
        adapter->Release();
        for (auto& task : tasks) Result(task);

        EXPECT_EQ(refreshes + 1, Requests(RefreshRoute));
        std::size_t warnings = 0;
        for (const auto& line : logger->lines)
            if (line.level == Level::Warning && line.message == "Session token invalid.") ++warnings;
        EXPECT_EQ(calls, warnings);
        ASSERT_NE(oldToken, *data->AuthToken());
        for (const auto& action : actions) {
            ASSERT_EQ(2u, action.Invocations());
            EXPECT_EQ(oldToken, action.record->authTokens[0]);
            EXPECT_EQ(*data->AuthToken(), action.record->authTokens[1]) << "retried with the stored, refreshed session";
        }
        EXPECT_EQ(ConnectionStatus::Open, c.Status());
        Settle();
        c.SetKeepConnected(false);
    }
}

TEST_F(ConnectionTest, SecondInvalidTokenFailsTheCallWithItsOwnFailureAndStaysOpen) {
    auto& c = Connect();
    LogIn();
    Accounts().FailNext(AccountRoute, 2, 401, 16, "Auth token invalid");
    AccountCall action;
    auto call = c.ExecuteAsync(action);
    Await(call);
    ASSERT_TRUE(call.IsFaulted());
    ASSERT_EQ(2u, action.record->failures.size());
    EXPECT_EQ(action.record->failures[1], call.Error()) << "the retry's failure object itself";
    EXPECT_EQ(ConnectionStatus::Open, c.Status());
    EXPECT_FALSE(Logged(Level::Warning, "Connection closed."));
}

TEST_F(ConnectionTest, UnreachableServerClosesTheConnectionForReconnection) {
    auto& c = Connect();
    LogIn();
    LocalServer().SetRefuseConnections(true);
    changes.clear();
    logger->lines.clear();
    AccountCall action;
    auto call = c.ExecuteAsync(action);
    Await(call);
    ASSERT_EQ(1u, action.record->failures.size());
    EXPECT_EQ(action.record->failures[0], call.Error());
    EXPECT_THROW(std::rethrow_exception(call.Error()), Platform::GameBackend::WebTransportException);
    EXPECT_EQ((std::vector{ConnectionStatus::Closing, ConnectionStatus::Closed}), Statuses());
    ASSERT_EQ(2u, logger->lines.size());
    EXPECT_EQ(Level::Warning, logger->lines[0].level);
    EXPECT_EQ("Connection closed.", logger->lines[0].message);
    EXPECT_EQ("Connection closed.", logger->lines[1].message) << "the close's own line";

    LocalServer().SetRefuseConnections(false);
    Advance(100.5);
    EXPECT_EQ(ConnectionStatus::Opening, c.Status()) << "the reconnect cycle";
    ASSERT_TRUE(PumpUntil([&] { return c.Status() == ConnectionStatus::Open; }));
}

// A restore that fails closes the connection and the call gets the restore's failure; the
// connection reopens later, unless the server no longer knows or has banned the user.
TEST_F(ConnectionTest, FailedRestoreClosesAndReopensUnlessTheUserIsLost) {
    struct Case {
        const char* name;
        std::function<void(Server::AccountsEndpoint&, const std::string& user)> then;
        const char* failure;
        bool reopens;
    };
    const Case cases[] = {
        {"the refresh fails", [](Server::AccountsEndpoint& accounts, const std::string&) {
             accounts.FailNext(RefreshRoute, 1, 500, 13, "Internal error.");
         }, "Internal error.", true},
        {"the user is deleted", [](Server::AccountsEndpoint& accounts, const std::string& user) { accounts.DeleteUser(user); },
         "Session lost.", false},
        {"the user is banned", [](Server::AccountsEndpoint& accounts, const std::string& user) { accounts.SetBanned(user, true); },
         "Session lost.", false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        data = std::make_shared<Galvora::BackendClientData>();
        logger->lines.clear();
        auto& c = Connect();
        LogIn();
        const std::string user = Platform::GameBackend::Session::Restore(*data->AuthToken(), "")->UserId();
        Accounts().FailNext(AccountRoute, 1, 401, 16, "Auth token invalid");
        test.then(Accounts(), user);
        changes.clear();
        AccountCall action;
        auto call = c.ExecuteAsync(action);
        Await(call);
        ASSERT_TRUE(call.IsFaulted());
        EXPECT_EQ(test.failure, Platform::ErrorMessage(call.Error()));
        EXPECT_EQ(1u, action.Invocations()) << "no retry without a session";
        EXPECT_TRUE(Logged(Level::Error, "Failed to restore session.\n"));
        EXPECT_EQ(ConnectionStatus::Closed, c.Status());
        EXPECT_EQ(test.reopens, c.IsReconnectingRequired());
        Advance(100.5);
        EXPECT_EQ(test.reopens ? 1u : 0u, Opens());
        if (test.reopens) {
            ASSERT_TRUE(PumpUntil([&] { return c.Status() == ConnectionStatus::Open; }));
        }
        Settle();
        c.SetKeepConnected(false);
    }
}

TEST_F(ConnectionTest, UnauthorizedCallRunsAtOnceWhateverTheStatus) {
    auto& c = Connect();
    ASSERT_EQ(ConnectionStatus::Closed, c.Status());
    Platform::CancellationTokenSource caller;
    for (bool withToken : {false, true}) {
        SCOPED_TRACE(withToken ? "the caller's token" : "no token");
        CancellationToken given;
        BackendClientPtr received;
        auto signIn = [&](const BackendClientPtr& library, CancellationToken token) {
            received = library;
            given = token;
            return library->AuthenticateDeviceAsync(Device, {}, true, std::nullopt, token);
        };
        auto session = withToken ? c.ExecuteUnauthorizedAsync(signIn, caller.Token()) : c.ExecuteUnauthorizedAsync(signIn);
        EXPECT_EQ(client, received);
        EXPECT_TRUE(given == (withToken ? caller.Token() : Vornis::Threading::EngineCancellationTokenSource::GlobalToken()));
        EXPECT_FALSE(Result(session)->UserId().empty());
    }
    EXPECT_EQ(ConnectionStatus::Closed, c.Status());
}

// The socket calls share one socket, made for the main thread by the first of them; a close or a
// logout closes and drops it, and the next open gets a new one.
TEST_F(ConnectionTest, SocketCallsShareOneSocketUntilCloseOrLogout) {
    for (bool logout : {false, true}) {
        SCOPED_TRACE(logout ? "logout" : "close");
        data = std::make_shared<Galvora::BackendClientData>();
        auto& c = Connect();
        LogIn();
        BackendSocketPtr first;
        auto plain = c.ExecuteAsync([&](const BackendSocketPtr& socket) {
            first = socket;
            return Platform::CompletedTask();
        });
        Result(plain);
        auto withResult = c.ExecuteAsync([](const BackendSocketPtr& socket, const BackendSessionPtr& session, CancellationToken) {
            return Platform::FromResult(std::make_pair(socket, session));
        });
        auto [second, session] = Result(withResult);
        ASSERT_NE(nullptr, first);
        EXPECT_EQ(first, second);
        EXPECT_TRUE(first->UseMainThread());
        EXPECT_EQ(*data->AuthToken(), session->AuthToken());

        auto ending = logout ? c.LogoutAsync() : c.CloseAsync();
        EXPECT_TRUE(first->IsClosed()) << "asked to close as the procedure starts";
        Result(ending);
        if (logout) LogIn();
        auto reopen = c.OpenAsync();
        Result(reopen);
        BackendSocketPtr next;
        auto again = c.ExecuteAsync([&](const BackendSocketPtr& socket) {
            next = socket;
            return Platform::CompletedTask();
        });
        Result(again);
        EXPECT_NE(first, next);
        EXPECT_FALSE(next->IsClosed());
        Settle();
        c.SetKeepConnected(false);
    }
}

TEST(ExceptionsCollector, HoldsNoneOneOrAnAggregateInOrder) {
    Galvora::ExceptionsCollector collector;
    EXPECT_FALSE(collector.HasExceptions());
    EXPECT_EQ(nullptr, collector.ToException());

    auto first = std::make_exception_ptr(Platform::InvalidOperationException("first"));
    collector.Add(first);
    EXPECT_TRUE(collector.HasExceptions());
    EXPECT_EQ(first, collector.ToException()) << "one failure is reported as itself";

    auto second = std::make_exception_ptr(Platform::IOException("second"));
    auto third = std::make_exception_ptr(Platform::TimeoutException("third"));
    collector.Add(second);
    collector.Add(third);
    try {
        std::rethrow_exception(collector.ToException());
        FAIL() << "an aggregate";
    } catch (const Platform::AggregateException& aggregate) {
        EXPECT_EQ((std::vector{first, second, third}), aggregate.InnerExceptions());
    }
}

TEST(StorageObjectNotFoundException, NamesTheKeyAndTheCollection) {
    Galvora::StorageObjectNotFoundException error("game_saves", "s0-header");
    EXPECT_EQ("There is no object with key 's0-header' in collection 'game_saves'.", error.Message());
}

}  // namespace
