/*
 * Checks the Google Play Games sign-in service and the account it produces, against a static
 * client double whose answers can be set or held back. The service must first be run with a
 * configuration; start-up tries to restore a session silently and may follow with an interactive
 * sign-in. Later sign-ins go through a separate call, which is refused before start-up has ended
 * or when the service is disabled. Outcomes are read from the task, the account state, the
 * client's call counters and the recorded log lines. The second fixture asks an account directly
 * for its server code.
 */
#include "services/signin/GameSocialService_GooglePlayGames.h"

#include <gtest/gtest.h>

#include <optional>

#include "SignInTestSupport.h"
#include "platform/core/Errors.h"
#include "services/signin/AuthenticationException.h"
#include "services/signin/GooglePlayGamesAccount.h"

namespace {

using namespace Wendax;
using Platform::Mobile::GameServicesClient;
using Platform::Mobile::SignInStatus;
using SignInTests::RecordingLogger;

// These texts are matched as the beginning of a logged message, so a message may go on after them.
constexpr const char* Trying = "Trying to restore last session in Google Play Games...";
constexpr const char* Authenticating = "Authenticating to Google Play Games...";
// The id in this line has to be the one given to the client with SetPlayer.
constexpr const char* Succeeded = "Successfully authenticated to Google Play Games. Account Id = g-7";
constexpr const char* NoSession = "User has no active session in Google Play Games.";
constexpr const char* Unknown = "Failed to authenticate to Google Play Games for unknown reason.";
constexpr const char* InternalErrorText = "Failed to authenticate to Google Play Services. Status = InternalError";

class GameSocialServiceTest : public SignInTests::SignInTest {
protected:
    /// Runs the start-up to its end; expects it to succeed.
    void Start(bool enabled = true, bool authenticateOnStart = false) {
        // The logger is copied into the configuration here, so a test that replaces it must do so
        // before calling Start.
        GameSocialServiceConfig config;
        config.Enabled = enabled;
        config.AuthenticateOnStart = authenticateOnStart;
        config.Loggers = {logger};
        auto run = service->RunAsync(config, {});
        Drive(run);
        ASSERT_TRUE(run.IsCompletedSuccessfully()) << Platform::FullText(run.Error());
    }
    /// An interactive sign-in driven to its end.
    Platform::Task<void> Authenticate(Platform::CancellationToken token = {}) {
        // Returns the finished task without judging it, so callers can inspect a failure as well
        // as a success.
        auto task = service->AuthenticateAsync(token);
        Drive(task);
        return task;
    }

    // The table tests replace both members for each case, so no account or log line carries over.
    std::shared_ptr<RecordingLogger> logger = std::make_shared<RecordingLogger>();
    std::shared_ptr<GameSocialService_GooglePlayGames> service = std::make_shared<GameSocialService_GooglePlayGames>();
};

TEST_F(GameSocialServiceTest, StartUpRestoresTheSessionAndMaySignInButNeverFails) {
    struct Case {
        const char* name;
        SignInStatus silent;
        bool authenticateOnStart;
        SignInStatus interactive;
        bool authenticated;
        int interactiveSignIns;
        std::vector<std::string> lines;
    };
    const std::string failed = "Failed to authenticate to Google Play Games.\n";
    // One logged message made of two lines: the service's own text, then the exception's type name
    // and message.
    const std::string errorLine =
        failed + "System.Security.Authentication.AuthenticationException: " + InternalErrorText;
    // Silent and interactive outcomes are worded differently. For "no session, sign-in closed",
    // the cancelled silent attempt logs NoSession, and the cancelled interactive one logs Unknown.
    // Errors in both steps are logged, yet start-up still succeeds.
    const Case cases[] = {
        {"restored", SignInStatus::Success, true, SignInStatus::Success, true, 0, {Trying, Succeeded}},
        {"no session", SignInStatus::Canceled, false, SignInStatus::Success, false, 0, {Trying, NoSession}},
        {"no session, then signed in", SignInStatus::Canceled, true, SignInStatus::Success, true, 1,
         {Trying, NoSession, Authenticating, Succeeded}},
        {"no session, sign-in closed", SignInStatus::Canceled, true, SignInStatus::Canceled, false, 1,
         {Trying, NoSession, Authenticating, Unknown}},
        {"both refused", SignInStatus::InternalError, true, SignInStatus::InternalError, false, 1,
         {Trying, errorLine, Authenticating, errorLine}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameServicesClient::Reset();
        // The player is set again after the reset, because the Succeeded line expects the id g-7.
        GameServicesClient::SetPlayer("g-7", "Robin");
        GameServicesClient::SetSilentSignInStatus(c.silent);
        GameServicesClient::SetInteractiveSignInStatus(c.interactive);
        logger = std::make_shared<RecordingLogger>();
        service = std::make_shared<GameSocialService_GooglePlayGames>();
        Start(true, c.authenticateOnStart);
        EXPECT_TRUE(service->IsReady());
        EXPECT_TRUE(service->IsEnabled());
        EXPECT_EQ(c.authenticated, service->IsAuthenticated());
        EXPECT_EQ(c.interactiveSignIns, GameServicesClient::InteractiveSignInCount());
        EXPECT_EQ(1, GameServicesClient::ActivationCount());
        // Fatal on purpose: the loop below indexes both lists by the same position.
        ASSERT_EQ(c.lines.size(), logger->lines.size());
        // Searching backwards from position 0 can match only at the start, so a result of 0 means
        // the message begins with the expected text.
        for (std::size_t i = 0; i < c.lines.size(); ++i)
            EXPECT_EQ(0u, logger->lines[i].message.rfind(c.lines[i], 0)) << i;
    }
}

TEST_F(GameSocialServiceTest, TheSignedInAccountCarriesTheClientsPlayer) {
    GameServicesClient::SetSilentSignInStatus(SignInStatus::Success);
    Start();
    // The service hands out the general account type; the cast also checks that the concrete kind
    // was created.
    auto account = std::dynamic_pointer_cast<GooglePlayGamesAccount>(service->Account());
    ASSERT_NE(nullptr, account);
    EXPECT_EQ("g-7", account->Id());
    EXPECT_EQ("Robin", account->Name());
}

TEST_F(GameSocialServiceTest, ADisabledServiceIsReadyWithoutAccountAndRefusesToSignIn) {
    GameServicesClient::SetSilentSignInStatus(SignInStatus::Success);
    // The start-up sign-in is requested as well and a session could be restored, so it is the
    // disabled flag alone that prevents both.
    Start(false, true);
    // The client is activated even for a disabled service; what is skipped is the attempt to
    // restore a session.
    EXPECT_EQ(1, GameServicesClient::ActivationCount());
    EXPECT_EQ(0, GameServicesClient::SilentSignInCount());
    EXPECT_TRUE(service->IsReady());
    EXPECT_FALSE(service->IsEnabled());
    EXPECT_FALSE(service->IsAuthenticated());
    auto task = Authenticate();
    ASSERT_TRUE(task.IsFaulted());
    EXPECT_EQ(GameSocialService_Mobile::DisabledMessage, Platform::ErrorMessage(task.Error()));
}

TEST_F(GameSocialServiceTest, SigningInBeforeTheStartUpEndsIsRefused) {
    // Start has not been called, so the service is not ready and the call must fail before it
    // reaches the client.
    auto task = Authenticate();
    ASSERT_TRUE(task.IsFaulted());
    EXPECT_THROW(std::rethrow_exception(task.Error()), Platform::InvalidOperationException);
    EXPECT_EQ(GameSocialService_Mobile::NotReadyMessage, Platform::ErrorMessage(task.Error()));
    EXPECT_EQ(0, GameServicesClient::InteractiveSignInCount());
}

TEST_F(GameSocialServiceTest, AnInteractiveSignInGivesThePartsOutcomes) {
    struct Case {
        const char* name;
        SignInStatus status;
        bool authenticated;
        // Without a value the task must not fault, which covers success and a player who cancels.
        std::optional<std::string> error;
    };
    // Cancelling leaves the player signed out but is no error. The value 9 matches no status the
    // service handles, and its error message is then the bare number.
    const Case cases[] = {
        {"success", SignInStatus::Success, true, std::nullopt},
        {"the player cancels", SignInStatus::Canceled, false, std::nullopt},
        {"internal error", SignInStatus::InternalError, false, std::string(InternalErrorText)},
        {"a status the game does not know", static_cast<SignInStatus>(9), false, std::string("9")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        service = std::make_shared<GameSocialService_GooglePlayGames>();
        logger = std::make_shared<RecordingLogger>();
        // Start-up leaves no account here, as no successful silent sign-in was set; otherwise the
        // interactive call would return at once.
        Start();
        GameServicesClient::SetInteractiveSignInStatus(c.status);
        auto task = Authenticate();
        EXPECT_EQ(c.authenticated, service->IsAuthenticated());
        EXPECT_EQ(c.error.has_value(), task.IsFaulted());
        if (!c.error) continue;
        EXPECT_EQ(*c.error, Platform::ErrorMessage(task.Error()));
        ASSERT_FALSE(logger->lines.empty());
        // The last recorded line is the error, so logging happens by the time the task has
        // faulted.
        EXPECT_EQ(Wendax::Loggers::LogLevel::Error, logger->lines.back().level)
            << "logged before it reaches the caller";
    }
}

TEST_F(GameSocialServiceTest, TheAuthenticationErrorIsOfItsOwnKind) {
    Start();
    GameServicesClient::SetInteractiveSignInStatus(SignInStatus::InternalError);
    auto task = Authenticate();
    EXPECT_THROW(std::rethrow_exception(task.Error()), AuthenticationException);
    // The same service is used for the second attempt, so the failure must leave nothing behind
    // that blocks it.
    GameServicesClient::SetInteractiveSignInStatus(SignInStatus::Success);
    auto again = Authenticate();
    EXPECT_TRUE(again.IsCompletedSuccessfully()) << "a failed sign-in can be asked again";
    EXPECT_TRUE(service->IsAuthenticated());
}

TEST_F(GameSocialServiceTest, AnAccountHeldAnswersAtOnceWithoutThePlatform) {
    GameServicesClient::SetSilentSignInStatus(SignInStatus::Success);
    Start();
    // Called directly and not through the driving helper: the task has to be complete before a
    // frame runs.
    auto task = service->AuthenticateAsync({});
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(0, GameServicesClient::InteractiveSignInCount());
}

TEST_F(GameSocialServiceTest, CancellingEndsASignInWaitAtTheNextFrame) {
    Start();
    // Holding starts after the start-up has finished, so it is the interactive sign-in that waits.
    GameServicesClient::SetHoldAnswers(true);
    Platform::CancellationTokenSource source;
    auto task = service->AuthenticateAsync(source.Token());
    RunFrames(3);
    EXPECT_FALSE(task.IsCompleted()) << "the player is still deciding";
    source.Cancel();
    RunFrames(1);
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_FALSE(service->IsAuthenticated());
}

TEST_F(GameSocialServiceTest, OverlappingSignInsKeepTheAccountOneOfThemGot) {
    Start();
    GameServicesClient::SetHoldAnswers(true);
    auto first = service->AuthenticateAsync({});
    // The first answer is released, but no frame runs before the second call, so both sign-ins are
    // under way together.
    GameServicesClient::ReleaseHeldAnswers();
    // Changed between the two calls: the first ends with an account and the second is cancelled.
    // If the service stored every outcome, the second would erase the account.
    GameServicesClient::SetInteractiveSignInStatus(SignInStatus::Canceled);
    auto second = service->AuthenticateAsync({});
    GameServicesClient::ReleaseHeldAnswers();
    Drive(first);
    Drive(second);
    // Overlapping calls are not merged; both reach the client.
    EXPECT_EQ(2, GameServicesClient::InteractiveSignInCount());
    EXPECT_TRUE(service->IsAuthenticated()) << "a later sign-in without account must not drop it";
}

class GooglePlayGamesAccountTest : public SignInTests::SignInTest {
protected:
    // Drives the request to its end and returns the task, whether it succeeded or failed.
    Platform::Task<std::string> Request(Platform::CancellationToken token = {}) {
        auto task = account.RequestUserTokenAsync(token);
        Drive(task);
        return task;
    }
    // Built directly, so these tests need no service and no sign-in.
    GooglePlayGamesAccount account{"g-7", "Robin"};
};

TEST_F(GooglePlayGamesAccountTest, TheServerCodeIsAskedForWithoutForcedRefresh) {
    GameServicesClient::SetServerCode("4/0AX-code");
    auto task = Request();
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ("4/0AX-code", task.Result());
    // The list has one entry per request; a single false means one request that did not force a
    // refresh.
    EXPECT_EQ(std::vector<bool>{false}, GameServicesClient::ServerAccessRequests());
}

TEST_F(GooglePlayGamesAccountTest, AnEmptyServerCodeFailsWithTheWebClientMessage) {
    // An empty code is treated as a failed request and does not reach the caller as a token.
    GameServicesClient::SetServerCode("");
    auto task = Request();
    ASSERT_TRUE(task.IsFaulted());
    EXPECT_THROW(std::rethrow_exception(task.Error()), Platform::InvalidOperationException);
    EXPECT_EQ("Failed to request server side access token. Maybe web-client id is not specified in GPGS settings.",
              Platform::ErrorMessage(task.Error()));
}

TEST_F(GooglePlayGamesAccountTest, CancellingEndsTheServerCodeWait) {
    // With the answer held back, the cancelled token is what can end this wait.
    GameServicesClient::SetHoldAnswers(true);
    Platform::CancellationTokenSource source;
    auto task = account.RequestUserTokenAsync(source.Token());
    RunFrames(2);
    EXPECT_FALSE(task.IsCompleted());
    source.Cancel();
    RunFrames(1);
    EXPECT_TRUE(task.IsCanceled());
}

}  // namespace
