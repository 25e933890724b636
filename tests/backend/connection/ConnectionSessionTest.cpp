// The connection's session handling: the kinds of server failure, validating a stored session,
// refreshing it, signing in again, the sign-in loop, and linking after sign-in.
#include "backend/connection/Connection.h"

#include <gtest/gtest.h>

#include "ConnectionTestSupport.h"
#include "backend/authenticators/CustomIdAuthenticator.h"
#include "backend/authenticators/DeviceIdAuthenticator.h"
#include "platform/device/Network.h"
#include "platform/device/SystemInfo.h"
#include "platform/gamebackend/ApiErrors.h"
#include "platform/gamebackend/Session.h"

namespace {

using namespace ConnectionTests;
using Galvora::Connection;
using Galvora::ConnectionStatus;
using Platform::GameBackend::ApiResponseException;
using Platform::GameBackend::SocketException;
using Platform::GameBackend::WebTransportException;
using Platform::GameBackend::WebTransportStatus;
using Level = Wendax::Loggers::LogLevel;

std::exception_ptr Api(std::int64_t status, std::int32_t grpc, std::string message) {
    return std::make_exception_ptr(ApiResponseException(status, grpc, std::move(message)));
}

TEST(ConnectionFailureKinds, EachTestFindsItsKindAlongTheChain) {
    struct Case {
        const char* name;
        std::exception_ptr error;
        bool authInvalid, refreshInvalid, userNotFound, userBanned;
    };
    const auto wrapped = std::make_exception_ptr(Platform::Exception("outer", Api(403, 7, "User account banned.")));
    const Case cases[] = {
        {"401", Api(401, 0, "x"), true, true, false, false},
        {"gRPC 16", Api(400, 16, ""), true, true, false, false},
        {"the auth token's message", Api(400, 3, "Auth token invalid"), true, false, false, false},
        {"the refresh token's message", Api(400, 3, "Refresh token invalid or expired."), false, true, false, false},
        {"404 user not found", Api(404, 5, "User not found"), false, false, true, false},
        {"the repository's text at any status", Api(500, 13, "repo user. user: not found"), false, false, true, false},
        {"another case of the text", Api(404, 5, "user not found"), false, false, false, false},
        {"not found text without 404", Api(400, 5, "User not found"), false, false, false, false},
        {"banned", Api(403, 7, "User account banned."), false, false, false, true},
        {"banned text without 403", Api(400, 7, "User account banned."), false, false, false, false},
        {"inside another failure", wrapped, false, false, false, true},
        {"an aggregate's first inner", std::make_exception_ptr(Platform::AggregateException({Api(401, 16, "a"), Api(403, 7, "User account banned.")})),
         true, true, false, false},
        {"not an aggregate's second inner",
         std::make_exception_ptr(Platform::AggregateException({std::make_exception_ptr(Platform::Exception("x")),
                                                               Api(404, 5, "User not found")})),
         false, false, false, false},
        {"no API error", std::make_exception_ptr(Platform::InvalidOperationException("401")), false, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.authInvalid, Connection::IsAuthTokenInvalidException(c.error));
        EXPECT_EQ(c.refreshInvalid, Connection::IsRefreshTokenInvalidException(c.error));
        EXPECT_EQ(c.userNotFound, Connection::IsUserNotFoundException(c.error));
        EXPECT_EQ(c.userBanned, Connection::IsUserBannedException(c.error));
    }
}

TEST(ConnectionFailureKinds, RefusedIsATransportOrSocketFailureElseBeingOffline) {
    struct Case {
        const char* name;
        std::exception_ptr error;
        bool online, offline;  // the verdict with the device online and offline
    };
    const Case cases[] = {
        {"no answer", std::make_exception_ptr(WebTransportException(WebTransportStatus::ConnectionError, "refused")), true, true},
        {"an unreadable answer", std::make_exception_ptr(WebTransportException(WebTransportStatus::DataProcessingError, "bad")),
         true, true},
        {"a transport that succeeded", std::make_exception_ptr(WebTransportException(WebTransportStatus::Success, "")), false,
         false},
        {"a socket failure", std::make_exception_ptr(SocketException("reset", 104)), true, true},
        {"a socket that succeeded", std::make_exception_ptr(SocketException("ok", 0)), false, false},
        {"a transport failure inside", std::make_exception_ptr(Platform::Exception("outer", std::make_exception_ptr(
            WebTransportException(WebTransportStatus::ConnectionError, "refused")))), true, true},
        {"a server refusal", Api(500, 13, "boom"), false, true},
        {"anything else", std::make_exception_ptr(Platform::InvalidOperationException("x")), false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Platform::Network::SetInternetReachability(Platform::NetworkReachability::ReachableViaLocalAreaNetwork);
        EXPECT_EQ(c.online, Connection::IsConnectionRefusedException(c.error));
        Platform::Network::SetInternetReachability(Platform::NetworkReachability::NotReachable);
        EXPECT_EQ(c.offline, Connection::IsConnectionRefusedException(c.error));
    }
    Platform::Network::Reset();
}

TEST_F(ConnectionTest, RejectedStoredSessionIsRefreshedValidatedAgainAndStored) {
    const auto stored = StoreDeviceSession();
    ExpireAuthTokenOnServer();
    auto& c = Connect();
    auto open = c.OpenAsync();
    Result(open);
    Settle();
    const std::string user = stored->UserId();
    EXPECT_EQ((std::vector<std::string>{
                  "Open connection...",
                  "Session loaded from data. (User Id = " + user + "; Expired = False)",
                  "Validate session.",
                  "Session invalid.",
                  "Token refreshed. (User ID = " + user + ")",
                  "Validate session again.",
                  "Validate user account.",
                  "Connection open. (User ID = " + user + ")",
              }),
              Lines());
    EXPECT_EQ(ConnectionStatus::Open, c.Status());
    ASSERT_TRUE(data->AuthToken());
    EXPECT_NE(stored->AuthToken(), *data->AuthToken()) << "the refreshed tokens are stored";
    EXPECT_NE(stored->RefreshToken(), *data->RefreshToken());
    auto account = client->GetAccountAsync(Platform::GameBackend::Session::Restore(*data->AuthToken(), *data->RefreshToken()));
    EXPECT_EQ(user, Result(account)->User.Id) << "the stored session is good on the server";
}

TEST_F(ConnectionTest, StoredSessionThatCannotBeRefreshedSignsInAgain) {
    const auto stored = StoreDeviceSession();
    Accounts().RevokeSessions(stored->UserId());
    auto& c = Connect();
    auto open = c.OpenAsync();
    Result(open);
    EXPECT_TRUE(Logged(Level::Warning, "Failed to refresh token.\n"));
    EXPECT_TRUE(Logged(Level::Information, "Re-authenticated via 'DeviceIdAuthenticator'."));
    EXPECT_EQ(ConnectionStatus::Open, c.Status());
    EXPECT_NE(stored->AuthToken(), *data->AuthToken());
    EXPECT_EQ(stored->UserId(), Platform::GameBackend::Session::Restore(*data->AuthToken(), "")->UserId())
        << "the same account, signed in again without making a new one";
}

// Open with a stored session of a user the server no longer lets in, through two sign-in
// methods: the open fails with "Session lost." and reconnection ends.
TEST_F(ConnectionTest, UserBannedOrGoneOnEverySignInAgainEndsReconnection) {
    struct Case {
        const char* name;
        std::function<void(Server::AccountsEndpoint&, const std::string&)> lose;
        const char* reason;
        bool tokensKept;
    };
    const Case cases[] = {
        {"deleted", [](auto& accounts, const std::string& user) { accounts.DeleteUser(user); }, "User not found.", false},
        {"banned", [](auto& accounts, const std::string& user) { accounts.SetBanned(user, true); }, "User banned.", true},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        data = std::make_shared<Galvora::BackendClientData>();
        logger->lines.clear();
        const auto stored = StoreDeviceSession();
        test.lose(Accounts(), stored->UserId());
        auto& c = Connect({std::make_shared<Galvora::DeviceIdAuthenticator>(),
                           std::make_shared<Galvora::CustomIdAuthenticator>("custom-never-signed-in")});
        changes.clear();
        auto open = c.OpenAsync();
        Await(open);
        ASSERT_TRUE(open.IsFaulted());
        EXPECT_EQ("Session lost.", Platform::ErrorMessage(open.Error()));
        EXPECT_TRUE(Logged(Level::Information,
                           std::string("Failed to re-authenticate via 'DeviceIdAuthenticator'. ") + test.reason));
        EXPECT_TRUE(Logged(Level::Information,
                           "Failed to re-authenticate via 'CustomIdAuthenticator'. User not found."));
        EXPECT_EQ(test.tokensKept, data->AuthToken().has_value());
        EXPECT_EQ(test.tokensKept, data->RefreshToken().has_value());
        EXPECT_EQ(ConnectionStatus::Closed, c.Status());
        EXPECT_FALSE(c.IsReconnectingRequired());
        Advance(15 * 60 * 1000);
        EXPECT_EQ(1u, Opens()) << "no reconnect cycle";
    }
}

// The login's sign-in loop: a method whose user is banned does not end reconnection when a later
// method signs in; when none does, it does.
TEST_F(ConnectionTest, BannedFirstMethodKeepsReconnectionWhenTheNextSignsIn) {
    auto banned = SignInDevice(*client, Device);
    Accounts().SetBanned(banned->UserId(), true);
    for (bool secondSignsIn : {true, false}) {
        SCOPED_TRACE(secondSignsIn ? "then a custom id" : "alone");
        logger->lines.clear();
        Galvora::AuthenticatorList methods{std::make_shared<Galvora::DeviceIdAuthenticator>()};
        if (secondSignsIn) methods.push_back(std::make_shared<Galvora::CustomIdAuthenticator>("custom-1"));
        auto& c = Connect(methods);
        auto login = c.LoginAsync();
        Await(login);
        EXPECT_TRUE(Logged(Level::Error, "Failed to authenticate via 'DeviceIdAuthenticator'.\n"));
        EXPECT_EQ(secondSignsIn, Logged(Level::Information, "Authenticated via 'CustomIdAuthenticator'."));
        EXPECT_EQ(secondSignsIn, login.IsCompletedSuccessfully());
        if (!secondSignsIn) {
            EXPECT_EQ("Failed to start new session.", Platform::ErrorMessage(login.Error()));
        }
        EXPECT_EQ(secondSignsIn, c.IsReconnectingRequired());
        Settle();
        c.SetKeepConnected(false);
    }
}

TEST_F(ConnectionTest, ServerErrorDuringValidationEndsClosedAndReopens) {
    StoreDeviceSession();
    Accounts().FailNext(AccountRoute, 1, 500, 13, "Internal error.");
    auto& c = Connect();
    auto open = c.OpenAsync();
    Await(open);
    ASSERT_TRUE(open.IsFaulted());
    EXPECT_EQ("Internal error.", Platform::ErrorMessage(open.Error()));
    EXPECT_TRUE(Logged(Level::Error, "Failed to open connection.\n"));
    EXPECT_EQ(ConnectionStatus::Closed, c.Status());
    EXPECT_TRUE(c.IsReconnectingRequired());
    EXPECT_TRUE(data->AuthToken()) << "a server fault loses no session";

    logger->lines.clear();
    Advance(100.5);
    ASSERT_EQ(2u, Opens()) << "the cycle reopens";
    EXPECT_EQ("Open connection...", Lines().front());
    ASSERT_TRUE(PumpUntil([&] { return c.Status() == ConnectionStatus::Open; }));
}

TEST_F(ConnectionTest, SessionOfAnotherDevicesAccountIsRejected) {
    StoreDeviceSession();
    Platform::SystemInfo::SetDeviceUniqueIdentifier("another-device-0001");
    auto& c = Connect();
    auto open = c.OpenAsync();
    Await(open);
    EXPECT_TRUE(Logged(Level::Warning, "Account doesn't match device ID: '****0001'"));
    EXPECT_TRUE(Logged(Level::Information, "Failed to re-authenticate via 'DeviceIdAuthenticator'. User not found."))
        << "this device has no account: signing in again makes none";
    EXPECT_EQ("Session lost.", Platform::ErrorMessage(open.Error()));
}

// Linking after sign-in: without the account every method is still asked to link; the record is
// saved only when a link completed.
TEST_F(ConnectionTest, LinkingWithoutTheAccountAsksEveryMethodAndSavesOnlyAfterALink) {
    struct Case {
        const char* name;
        bool withCustomId;
        bool deviceLinkFails;
        int saves;  // by the linking
    };
    const Case cases[] = {
        {"every method asked, the links complete", true, false, 1},
        {"the only link fails", false, true, 0},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        auto counting = std::make_shared<CountingData>();
        data = counting;
        logger->lines.clear();
        Galvora::AuthenticatorList methods{std::make_shared<Galvora::DeviceIdAuthenticator>()};
        if (test.withCustomId) methods.push_back(std::make_shared<Galvora::CustomIdAuthenticator>());
        auto& c = Connect(methods);
        Accounts().FailNext(AccountRoute, 1, 500, 13, "Internal error.");
        if (test.deviceLinkFails) Accounts().FailNext("/backend/v1/account/link/device", 1, 500, 13, "Link failed.");
        auto login = c.LoginAsync();
        Result(login);
        Settle();
        EXPECT_TRUE(Logged(Level::Warning, "Failed to get account for selective linking.\n"));
        EXPECT_TRUE(Logged(Level::Information, "Link device ID: ****950e")) << "asked although the account is unknown";
        EXPECT_EQ(test.withCustomId, Logged(Level::Information, "Linking skipped. Custom ID is null or empty."));
        EXPECT_EQ(test.deviceLinkFails, Logged(Level::Warning, "Failed to link 'DeviceIdAuthenticator'.\n"));
        EXPECT_EQ(1 + test.saves, counting->saves) << "the sign-in's own save, then the linking's";
        c.SetKeepConnected(false);
    }
}

}  // namespace
