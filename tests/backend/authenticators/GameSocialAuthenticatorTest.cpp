/*
 * Exercises sign-in through a platform game service against a local backend, both for the plain
 * authenticator and for the migration that also looks for accounts made with a custom id. An
 * authenticator gets the signed-in player from its wrapper, and the wrapper turns that player into
 * a backend request, with a one-time code on Android or a signed identity on the other platform.
 * StartGameService decides whether there is a player, so its place in a test matters. Request
 * counts, log lines and the server's account store show which steps ran and which were skipped.
 */
#include "backend/authenticators/GameSocialAuthenticator.h"

#include <gtest/gtest.h>

#include "AuthenticatorsTestSupport.h"
#include "backend/authenticators/GameCenterAuthenticatorWrapper.h"
#include "backend/authenticators/GameSocialMigrationAuthenticator.h"
#include "backend/authenticators/GooglePlayGamesAuthenticatorWrapper.h"
#include "platform/core/Errors.h"
#include "platform/gamebackend/ApiErrors.h"
#include "services/signin/IGameCenterAccount.h"
#include "services/signin/IGooglePlayGamesAccount.h"

namespace {

using namespace Galvora;
using namespace AuthenticatorTests;
using Platform::GameBackend::ApiResponseException;

// Counted to show that a sign-in was given up before anything was sent.
constexpr const char* GameServiceRoute = "/backend/v1/auth/gameservice";

/// An Android game-service account that hands out the code it is given.
class CodeAccount : public Wendax::IGooglePlayGamesAccount {
public:
    explicit CodeAccount(std::string code) : _code(std::move(code)) {}
    const std::string& Id() const override { return _id; }
    // Finishes without asking a service, so an empty code reaches the wrapper exactly as given.
    Platform::Task<std::string> RequestUserTokenAsync(Platform::CancellationToken) override { co_return _code; }

private:
    std::string _id = Player;
    std::string _code;
};

/// The other platform's account with the identity signature's fields as given.
class SignatureAccount : public Wendax::IGameCenterAccount {
public:
    // The defaults fill every field, and the fields are public so that a case can blank just the
    // one it is about.
    std::string id = "G:1234567", salt = "salt", signature = "sig", publicKeyUrl = "https://keys.example/k.cer";
    std::uint64_t timestamp = 1767225600;
    const std::string& Id() const override { return id; }
    const std::string& Salt() const override { return salt; }
    const std::string& Signature() const override { return signature; }
    const std::string& PublicKeyUrl() const override { return publicKeyUrl; }
    std::uint64_t Timestamp() const override { return timestamp; }
};

class GameSocialAuthenticatorTest : public AuthenticatorTest {
protected:
    // Takes the interface, so the plain authenticator and the migration are driven in the same
    // way.
    BackendSessionPtr SignIn(IBackendAuthenticator& authenticator) {
        auto task = authenticator.AuthenticateAsync(client, data, logger, {});
        return Result(task);
    }
    /// A backend account made with a game-service code for `player`.
    BackendSessionPtr AccountOfPlayer(const std::string& player) {
        // Goes straight to the client, so no authenticator is involved, nothing depends on the
        // game service having been started, and the player may be someone other than the one
        // signed in on the device.
        auto task = client->AuthenticateGoogleAsync(ServerCodeFor(player));
        return Result(task);
    }
};

TEST_F(GameSocialAuthenticatorTest, WithoutAPlayerOrAWrapperThereIsNoSessionAndNoRequest) {
    StartGameService(false);
    GameSocialAuthenticator authenticator;
    // The default constructor picks the Android wrapper here.
    EXPECT_NE(nullptr, std::dynamic_pointer_cast<GooglePlayGamesAuthenticatorWrapper>(authenticator.Wrapper()));
    EXPECT_EQ(nullptr, SignIn(authenticator));
    auto again = authenticator.ReauthenticateAsync(client, data, logger, {});
    EXPECT_EQ(nullptr, Result(again));
    // A real session and account, so that the link is skipped for want of a player and not for
    // want of something to link to.
    auto session = SignInDevice(*client, Device);
    auto link = authenticator.LinkAsync(client, session, AccountOf(session), data, logger, {});
    Result(link);

    // A null wrapper stands for a platform without a game service; each call has to cope with it
    // instead of using the pointer.
    GameSocialAuthenticator unsupported(nullptr);
    EXPECT_EQ(nullptr, SignIn(unsupported));
    auto fits = unsupported.IsAppropriateAccountAsync(AccountOf(session), data, logger, {});
    // With no player to compare, nothing speaks against the account.
    EXPECT_TRUE(Result(fits));
    auto noLink = unsupported.LinkAsync(client, session, AccountOf(session), data, logger, {});
    Result(noLink);
    // The first three lines come from the service without a player, in call order. The three calls
    // without a wrapper add two lines, both with the sign-in wording.
    EXPECT_EQ((std::vector<std::string>{"Authentication skipped. GameSocialService has no account.",
                                        "Re-authentication skipped. GameSocialService has no account.",
                                        "Link skipped. GameSocialService has no account.",
                                        "Authentication skipped. GameSocialService not supported on this platform.",
                                        "Authentication skipped. GameSocialService not supported on this platform."}),
              Lines());
    EXPECT_EQ(0u, Requests(GameServiceRoute));
    EXPECT_EQ(0u, Requests("/backend/v1/account/link/gameservice"));
}

// The stand-in's one-time code names the player: the server makes or finds the account of that
// game-service id, and the same code never works twice.
TEST_F(GameSocialAuthenticatorTest, ASignedInPlayersCodeGivesASessionWhoseAccountListsTheGameServiceId) {
    StartGameService(true);
    GameSocialAuthenticator authenticator;
    auto session = SignIn(authenticator);
    ASSERT_NE(nullptr, session);
    EXPECT_TRUE(session->Created());
    EXPECT_EQ(Player, AccountOf(session)->User.GoogleId);
    // The first code is spent by now, so this works only if the authenticator asks for a new one.
    auto again = authenticator.ReauthenticateAsync(client, data, logger, {});
    EXPECT_EQ(session->UserId(), Result(again)->UserId()) << "a new code finds the account";
    EXPECT_EQ((std::vector<std::string>{"Authenticate with GameSocialService user ID: " + MaskedPlayer,
                                        "Re-authentication with GameSocialService account ID: " + MaskedPlayer}),
              Lines());

    // Used directly on the client, because the authenticator would fetch a fresh code for each
    // attempt and could not show what a second use does.
    auto code = ServerCodeFor(Player);
    auto first = client->AuthenticateGoogleAsync(code, {}, false);
    EXPECT_EQ(session->UserId(), Result(first)->UserId());
    // The account exists and the code was good a moment ago, so the refusal can only be about
    // using it again.
    auto reused = client->AuthenticateGoogleAsync(code, {}, false);
    auto refusal = ApiErrorOf(reused);
    EXPECT_EQ(401, refusal.StatusCode()) << "a code works once";
    EXPECT_EQ(16, refusal.GrpcStatusCode());
}

TEST_F(GameSocialAuthenticatorTest, AnAccountMismatchesOnlyWhenItLinkedAnotherPlayer) {
    GameSocialAuthenticator authenticator;
    auto other = AccountOf(AccountOfPlayer("player-2"));
    // Asked before the service starts. Once the player is signed in, the same account is a
    // mismatch, as the last pair below shows.
    auto notSignedIn = authenticator.IsAppropriateAccountAsync(other, data, logger, {});
    EXPECT_TRUE(Result(notSignedIn)) << "no game-service player to contradict it";
    StartGameService(true);
    auto own = AccountOf(AccountOfPlayer(Player));
    auto unlinked = AccountOf(SignInDevice(*client, Device));
    // The three outcomes: the same player fits, an account without any player fits because one can
    // still be linked to it, and an account linked to a different player does not.
    for (const auto& [account, fits] : {std::pair{own, true}, std::pair{unlinked, true}, std::pair{other, false}}) {
        auto answer = authenticator.IsAppropriateAccountAsync(account, data, logger, {});
        EXPECT_EQ(fits, Result(answer)) << account->User.GoogleId;
    }
    // Just one line for four questions: a fitting account is accepted silently.
    EXPECT_EQ((std::vector<std::string>{"Backend account doesn't match to GameSocialService account (Id = " + MaskedPlayer + ")."}),
              Lines());
    EXPECT_EQ(Wendax::Loggers::LogLevel::Warning, logger->lines[0].level);
}

TEST_F(GameSocialAuthenticatorTest, LinkAddsThePlayerOnceToTheSignedInAccount) {
    StartGameService(true);
    GameSocialAuthenticator authenticator;
    auto session = SignInDevice(*client, Device);
    auto link = authenticator.LinkAsync(client, session, AccountOf(session), data, logger, {});
    Result(link);
    EXPECT_EQ(Player, AccountOf(session)->User.GoogleId);
    // The account is read again for this call, so it now lists the player; that is what makes the
    // second link end early.
    auto again = authenticator.LinkAsync(client, session, AccountOf(session), data, logger, {});
    Result(again);
    // Counts both links: the second sent nothing, and the log below shows that it wrote nothing
    // either.
    EXPECT_EQ(1u, Requests("/backend/v1/account/link/gameservice"));
    EXPECT_EQ((std::vector<std::string>{"Link GameSocialService account ID: " + MaskedPlayer}), Lines());
}

TEST_F(GameSocialAuthenticatorTest, AnEmptyServerCodeFailsTheSignIn) {
    GooglePlayGamesAuthenticatorWrapper wrapper;
    // Calls the wrapper itself, since an account can be handed to it directly while the
    // authenticator fetches its own.
    auto signIn = wrapper.AuthenticateAsync(client, std::make_shared<CodeAccount>(""), true, {});
    try {
        Rethrow(signIn);
        // FAIL leaves the test at once, so the link part below runs only after the sign-in was
        // refused as expected.
        FAIL() << "signed in without a code";
    } catch (const Platform::InvalidOperationException& error) {
        EXPECT_EQ("User token is null or empty.", error.Message());
    }
    auto session = SignInDevice(*client, Device);
    // Linking needs a code just as signing in does, and refuses an empty one with the same
    // exception type.
    auto link = wrapper.LinkAsync(client, session, std::make_shared<CodeAccount>(""), {});
    EXPECT_THROW(Rethrow(link), Platform::InvalidOperationException);
    EXPECT_EQ(0u, Requests(GameServiceRoute));
}

TEST_F(GameSocialAuthenticatorTest, TheOtherPlatformsAccountNeedsEveryFieldOfItsSignature) {
    GameCenterAuthenticatorWrapper wrapper;
    struct Case {
        const char* name;
        // Blanks what the case is about on an otherwise complete account.
        std::function<void(SignatureAccount&)> blank;
        std::string message;
    };
    // The message names one missing field, the first one found. The second row fixes that order:
    // signature and salt are both blank and the signature is reported, so it is checked before the
    // salt. A zero timestamp counts as missing.
    const Case cases[] = {
        {"id", [](SignatureAccount& a) { a.id.clear(); }, "GameSocialService account has no user Id."},
        {"signature first", [](SignatureAccount& a) { a.signature.clear(), a.salt.clear(); },
         "GameSocialService account has no Signature."},
        {"salt", [](SignatureAccount& a) { a.salt.clear(); }, "GameSocialService account has no Salt."},
        {"public-key URL", [](SignatureAccount& a) { a.publicKeyUrl.clear(); },
         "GameSocialService account has no PublicKeyUrl."},
        {"timestamp", [](SignatureAccount& a) { a.timestamp = 0; }, "GameSocialService account has no Timestamp."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew each time, or a field blanked by an earlier case would be reported again.
        SignatureAccount account;
        c.blank(account);
        std::string message;
        EXPECT_FALSE(wrapper.Validate(account, message));
        EXPECT_EQ(c.message, message);
    }
    SignatureAccount whole;
    std::string message;
    // The untouched defaults pass, which shows that each refusal above came from the blanked
    // field.
    EXPECT_TRUE(wrapper.Validate(whole, message));
    StartGameService(true);
    // The wrapper looks for its own kind of account and answers null for another kind instead of
    // misreading it.
    EXPECT_EQ(nullptr, wrapper.GetServiceAccount()) << "the service's account is of the Android kind";

    // A complete account passes the wrapper's checks and reaches the server, so this refusal is an
    // answer from the backend, unlike the messages above.
    auto signIn = wrapper.AuthenticateAsync(client, std::make_shared<SignatureAccount>(), true, {});
    auto refusal = ApiErrorOf(signIn);
    EXPECT_EQ(501, refusal.StatusCode()) << "the local server cannot verify a signature";
    EXPECT_EQ(12, refusal.GrpcStatusCode());
    // The refused sign-in left no half-made account behind.
    EXPECT_EQ(0u, Accounts().Store().AccountCount());
}

// Accounts of older builds were made by a custom-id sign-in with the game-service player id: the
// migration finds them before it would make a new one.
TEST_F(GameSocialAuthenticatorTest, TheMigrationFindsTheLegacyAccountAndCreatesNone) {
    // Sets up the old kind of account: the player id is its custom id, and no game-service id is
    // linked to it yet.
    auto legacySignIn = client->AuthenticateCustomAsync(Player);
    auto legacy = Result(legacySignIn);
    StartGameService(true);
    GameSocialMigrationAuthenticator migration;
    auto session = SignIn(migration);
    ASSERT_NE(nullptr, session);
    EXPECT_EQ(legacy->UserId(), session->UserId());
    EXPECT_FALSE(session->Created());
    // The game-service step ran first and was refused. Had it been allowed to create, there would
    // be a second account here and the old one would be lost to the player.
    EXPECT_EQ(1u, Accounts().Store().AccountCount());
    // The order of the steps: first the game-service id, then the custom id. There is no third
    // line, because the second step found the account.
    EXPECT_EQ((std::vector<std::string>{"Re-authentication with GameSocialService account ID: " + MaskedPlayer,
                                        "Re-authenticate with EngineSocial user ID: " + MaskedPlayer}),
              Lines());

    // Writes the game-service id onto the old account, which lets the first step succeed from here
    // on.
    auto link = migration.LinkAsync(client, session, AccountOf(session), data, logger, {});
    Result(link);
    auto direct = SignIn(migration);
    EXPECT_EQ(legacy->UserId(), direct->UserId()) << "found by its game-service id from now on";
    // One is the setup's own sign-in and one is the migration's first run; a third would mean that
    // the second run still fell back to the custom id.
    EXPECT_EQ(2u, Requests("/backend/v1/auth/custom")) << "the legacy step is not needed any more";
    auto fits = migration.IsAppropriateAccountAsync(AccountOf(direct), data, logger, {});
    EXPECT_TRUE(Result(fits));
}

TEST_F(GameSocialAuthenticatorTest, TheMigrationCreatesAGameServiceAccountOnlyAsItsLastStep) {
    StartGameService(true);
    GameSocialMigrationAuthenticator migration;
    // Re-authentication goes through both lookups but stops short of creating, so with an empty
    // store it ends in a refusal and the store stays empty.
    auto again = migration.ReauthenticateAsync(client, data, logger, {});
    EXPECT_THROW(Rethrow(again), ApiResponseException) << "the legacy step's refusal is the answer";
    EXPECT_EQ(0u, Accounts().Store().AccountCount());

    // The same empty store, but a full sign-in may go one step further and create the account once
    // both lookups were refused.
    auto session = SignIn(migration);
    EXPECT_TRUE(session->Created());
    // The new account carries the game-service id, so it is found at the first step later and
    // needs no migration.
    EXPECT_EQ(Player, AccountOf(session)->User.GoogleId);
    EXPECT_EQ(1u, Accounts().Store().AccountCount());

    // The code in hand, only the backend is out of reach.
    Platform::Mobile::GameServicesClient::SetServerCode(ServerCodeFor(Player));
    // A refused connection says nothing about whether an account exists. Treating it like an error
    // answer would send the migration on to its creating step, so the transport failure has to
    // reach the caller.
    LocalServer().SetRefuseConnections(true);
    auto unreachable = migration.AuthenticateAsync(client, data, logger, {});
    EXPECT_THROW(Rethrow(unreachable), Platform::GameBackend::WebTransportException) << "only error answers are swallowed";
}

}  // namespace
