// The connection's procedures, their status events and the reconnect cycle, against the game
// backend in-process, on the virtual clock.
#include "backend/connection/Connection.h"

#include <gtest/gtest.h>

#include <functional>

#include "ConnectionTestSupport.h"
#include "backend/connection/BackendServiceUtils.h"
#include "platform/core/Console.h"
#include "platform/device/Network.h"
#include "platform/gamebackend/Session.h"
#include "platform/http/HttpClient.h"

namespace {

using namespace ConnectionTests;
using Galvora::Connection;
using Galvora::ConnectionStatus;
using Level = Wendax::Loggers::LogLevel;

/// The error message a failed task ended with.
template <class T>
std::string MessageOf(const Platform::Task<T>& task) {
    return Platform::ErrorMessage(task.Error());
}

TEST_F(ConnectionTest, OpenWithoutAStoredSessionFailsAndStartsNoCycle) {
    auto& c = Connect();
    EXPECT_EQ(ConnectionStatus::Closed, c.Status());
    EXPECT_FALSE(c.HasSessionData());
    EXPECT_FALSE(c.HasSession());
    EXPECT_FALSE(c.IsReconnectingRequired()) << "kept connected, but nothing to reconnect yet";

    auto open = c.OpenAsync();
    ASSERT_TRUE(open.IsFaulted()) << "fails before any request";
    EXPECT_EQ("No session to open.", MessageOf(open));
    EXPECT_EQ((std::vector{ConnectionStatus::Opening, ConnectionStatus::Closed}), Statuses());
    ASSERT_EQ(2u, logger->lines.size());
    EXPECT_EQ("Open connection...", logger->lines[0].message);
    EXPECT_EQ(Level::Error, logger->lines[1].level);
    EXPECT_EQ(0u, logger->lines[1].message.rfind("Failed to open connection.\n", 0));
    EXPECT_NE(std::string::npos, logger->lines[1].message.find("No session to open."));

    Advance(15 * 60 * 1000);
    EXPECT_EQ(1u, Opens()) << "no reconnect cycle";
    EXPECT_EQ(0u, Requests(AccountRoute));
}

// Each entry point in each status it can be called in: join the running procedure, complete at
// once, or start its own procedure with its status.
TEST_F(ConnectionTest, EntryPointsJoinCompleteOrStartByStatus) {
    enum class Entry { Open, Login, Close, Logout };
    enum class Outcome { Joins, Completes, Starts };
    struct Case {
        ConnectionStatus from;
        Entry entry;
        Outcome outcome;
        ConnectionStatus started;  // the status the entry raises first, when it starts
    };
    using S = ConnectionStatus;
    const Case cases[] = {
        {S::Closed, Entry::Open, Outcome::Starts, S::Opening},
        {S::Closed, Entry::Login, Outcome::Starts, S::LoggingIn},
        {S::Closed, Entry::Close, Outcome::Completes, S::Closed},
        {S::Closed, Entry::Logout, Outcome::Completes, S::Closed},
        {S::Opening, Entry::Open, Outcome::Joins, S::Opening},
        {S::Opening, Entry::Login, Outcome::Starts, S::LoggingIn},
        {S::Opening, Entry::Close, Outcome::Starts, S::Closing},
        {S::Opening, Entry::Logout, Outcome::Starts, S::LoggingOut},
        {S::LoggingIn, Entry::Open, Outcome::Joins, S::LoggingIn},
        {S::LoggingIn, Entry::Login, Outcome::Joins, S::LoggingIn},
        {S::LoggingIn, Entry::Close, Outcome::Starts, S::Closing},
        {S::LoggingIn, Entry::Logout, Outcome::Starts, S::LoggingOut},
        {S::Open, Entry::Open, Outcome::Completes, S::Open},
        {S::Open, Entry::Login, Outcome::Completes, S::Open},
        {S::Open, Entry::Close, Outcome::Starts, S::Closing},
        {S::Open, Entry::Logout, Outcome::Starts, S::LoggingOut},
        {S::LoggingOut, Entry::Open, Outcome::Starts, S::Opening},
        {S::LoggingOut, Entry::Login, Outcome::Starts, S::LoggingIn},
        {S::LoggingOut, Entry::Close, Outcome::Joins, S::LoggingOut},
        {S::LoggingOut, Entry::Logout, Outcome::Joins, S::LoggingOut},
    };
    auto call = [](Connection& c, Entry entry) {
        switch (entry) {
            case Entry::Open: return c.OpenAsync();
            case Entry::Login: return c.LoginAsync();
            case Entry::Close: return c.CloseAsync();
            case Entry::Logout: return c.LogoutAsync();
        }
        return Platform::CompletedTask();
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(ToString(test.from) + " / entry " + std::to_string(static_cast<int>(test.entry)));
        data = std::make_shared<Galvora::BackendClientData>();
        StoreDeviceSession();
        auto& c = Connect();
        // The procedure that holds the status waits for a held answer of the server.
        Platform::Task<void> running;
        if (test.from == S::Open || test.from == S::LoggingOut) LogIn();
        adapter->Hold();
        switch (test.from) {
            case S::Opening: running = c.OpenAsync(); break;
            case S::LoggingIn: running = c.LoginAsync(); break;
            case S::LoggingOut: running = c.LogoutAsync(); break;
            default: break;
        }
        ASSERT_EQ(test.from, c.Status());
        changes.clear();

        auto task = call(c, test.entry);
        switch (test.outcome) {
            case Outcome::Joins:
                EXPECT_EQ(running.State(), task.State());
                EXPECT_TRUE(changes.empty());
                break;
            case Outcome::Completes:
                EXPECT_TRUE(task.IsCompletedSuccessfully());
                EXPECT_TRUE(changes.empty());
                break;
            case Outcome::Starts:
                ASSERT_FALSE(changes.empty());
                EXPECT_EQ(test.started, changes.front().status);
                if (running.Valid()) {
                    EXPECT_NE(running.State(), task.State());
                }
                break;
        }
        adapter->Release();
        Settle();
        c.SetKeepConnected(false);
    }
}

TEST_F(ConnectionTest, LoginWhileOpeningCancelsTheOpenAndGoesOn) {
    StoreDeviceSession();
    auto& c = Connect();
    adapter->Hold();
    auto open = c.OpenAsync();
    auto login = c.LoginAsync();
    EXPECT_EQ(ConnectionStatus::LoggingIn, c.Status());
    adapter->Release();
    Await(open);
    EXPECT_TRUE(open.IsCanceled());
    EXPECT_TRUE(Logged(Level::Information, "Open connection cancelled."));
    EXPECT_FALSE(Logged(Level::Error, "Failed to open connection."));
    Result(login);
    EXPECT_EQ((std::vector{ConnectionStatus::Opening, ConnectionStatus::LoggingIn, ConnectionStatus::Open}), Statuses())
        << "the cancelled open left the status alone";
}

TEST_F(ConnectionTest, CloseOfAnOpenConnectionIsClosedOnReturnAndKeepsTheSession) {
    auto& c = Connect();
    LogIn();
    const auto token = data->AuthToken();
    changes.clear();

    auto close = c.CloseAsync();
    EXPECT_TRUE(close.IsCompletedSuccessfully());
    EXPECT_EQ((std::vector{ConnectionStatus::Closing, ConnectionStatus::Closed}), Statuses());
    EXPECT_EQ("Connection closed.", Lines().back());
    EXPECT_EQ(token, data->AuthToken());
    EXPECT_TRUE(c.HasSessionData());
    EXPECT_FALSE(c.IsReconnectingRequired());
    Advance(15 * 60 * 1000);
    EXPECT_EQ(0u, Opens()) << "a plain close does not reconnect";

    auto open = c.OpenAsync();
    Result(open);
    EXPECT_EQ(ConnectionStatus::Open, c.Status()) << "the kept session opens again";
}

TEST_F(ConnectionTest, LogoutClearsTheTokensBeforeTheServerAnswersAndAlwaysEndsClosed) {
    for (bool serverFails : {false, true}) {
        SCOPED_TRACE(serverFails ? "the server's logout fails" : "the server logs out");
        data = std::make_shared<Galvora::BackendClientData>();
        auto& c = Connect();
        LogIn();
        const auto session = Platform::GameBackend::Session::Restore(*data->AuthToken(), *data->RefreshToken());
        if (serverFails) Accounts().FailNext(LogoutRoute, 1, 500, 13, "Logout failed.");
        const auto answered = Requests(LogoutRoute);

        adapter->Hold();
        auto logout = c.LogoutAsync();
        EXPECT_EQ(std::nullopt, data->AuthToken());
        EXPECT_EQ(std::nullopt, data->RefreshToken());
        Platform::Http::HttpClient::WaitIdle();
        RunFrames(1);
        EXPECT_FALSE(logout.IsCompleted()) << "the server's answer is held";
        EXPECT_EQ(ConnectionStatus::LoggingOut, c.Status());

        adapter->Release();
        Result(logout);
        EXPECT_EQ(answered + 1, Requests(LogoutRoute));
        EXPECT_EQ(ConnectionStatus::Closed, c.Status());
        EXPECT_EQ("Logout successful.", Lines().back());
        EXPECT_FALSE(c.IsReconnectingRequired());
        auto account = client->GetAccountAsync(session);
        Await(account);
        EXPECT_EQ(serverFails, !account.IsFaulted()) << "the server ended the session unless its logout failed";
        c.SetKeepConnected(false);
    }

    StoreDeviceSession();
    const auto token = data->AuthToken();
    auto logout = Connect().LogoutAsync();
    EXPECT_TRUE(logout.IsCompletedSuccessfully()) << "a closed connection has nothing to log out";
    EXPECT_EQ(token, data->AuthToken());
}

TEST_F(ConnectionTest, StatusHandlerFailuresReachTheErrorLogAndTheChangeStands) {
    Platform::ConsoleCapture console;
    auto& c = Connect();
    auto failing = c.StatusChanged.Subscribe([](ConnectionStatus) { throw Platform::InvalidOperationException("handler"); });
    LogIn();
    EXPECT_EQ(ConnectionStatus::Open, c.Status());
    std::vector<std::string> errors;
    for (const auto& entry : console.Entries())
        if (entry.Type == Platform::LogType::Error) errors.push_back(entry.Message);
    ASSERT_EQ(2u, errors.size()) << "LoggingIn and Open";
    EXPECT_NE(std::string::npos, errors[1].find("handler"));
}

// After a lost connection with the server refusing every request (the device online, no
// retries), the cycle reopens after 100 ms, 1 s, 2.5 s, then 5 s doubled up to 320 s, then every
// 10 minutes; KeepConnected false ends it.
TEST_F(ConnectionTest, ReconnectCycleWaitsLongerAfterEachFailedOpen) {
    auto& c = Connect();
    LogIn();
    LocalServer().SetRefuseConnections(true);
    changes.clear();
    const double closed = Now();
    auto close = c.CloseAsync(true);
    ASSERT_EQ(ConnectionStatus::Closed, c.Status());
    EXPECT_TRUE(c.IsReconnectingRequired());

    const double opensAt[] = {100, 1'100, 3'600, 8'600, 18'600, 38'600, 78'600, 158'600, 318'600, 638'600, 1'238'600, 1'838'600};
    double previous = closed;
    for (std::size_t i = 0; i < std::size(opensAt); ++i) {
        SCOPED_TRACE("attempt " + std::to_string(i + 1));
        const double gap = opensAt[i] - (i == 0 ? 0 : opensAt[i - 1]);
        // Frame times add up in floating point: half a millisecond either side.
        Advance(gap - 0.5);
        ASSERT_EQ(i, Opens()) << "too early";
        Advance(1.0);
        ASSERT_EQ(i + 1, Opens());
        const double at = changes.back().ms;
        EXPECT_NEAR(opensAt[i], at - closed, 0.5 * static_cast<double>(i + 1) + 0.01);
        EXPECT_NEAR(gap, at - previous, 1.0);
        previous = at;
        ASSERT_TRUE(PumpUntil([&] { return c.Status() == ConnectionStatus::Closed; })) << "the refused open ends";
    }
    EXPECT_TRUE(Logged(Level::Error, "Failed to open connection."));

    c.SetKeepConnected(false);
    Advance(60 * 60 * 1000);
    EXPECT_EQ(std::size(opensAt), Opens()) << "stopped";
    EXPECT_EQ(ConnectionStatus::Closed, c.Status());

    LocalServer().SetRefuseConnections(false);
    c.SetKeepConnected(true);
    Advance(100.5);
    EXPECT_EQ(std::size(opensAt) + 1, Opens()) << "kept connected again, a new cycle starts from 100 ms";
    ASSERT_TRUE(PumpUntil([&] { return c.Status() == ConnectionStatus::Open; }));
}

TEST_F(ConnectionTest, OfflineTheCycleWaitsForReachability) {
    auto& c = Connect();
    LogIn();
    Platform::Network::SetInternetReachability(Platform::NetworkReachability::NotReachable);
    changes.clear();
    auto close = c.CloseAsync(true);
    Advance(100.5);
    Advance(10 * 60 * 1000);
    EXPECT_EQ(0u, Opens());

    Platform::Network::SetInternetReachability(Platform::NetworkReachability::ReachableViaCarrierDataNetwork);
    Advance(Galvora::BackendServiceUtils::PollingPeriodMs + 0.5);
    EXPECT_EQ(1u, Opens()) << "at the next poll";
    ASSERT_TRUE(PumpUntil([&] { return c.Status() == ConnectionStatus::Open; }));
}

}  // namespace
