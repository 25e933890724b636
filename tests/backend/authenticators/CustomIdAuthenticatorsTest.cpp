#include "backend/authenticators/CustomIdAuthenticator.h"

#include <gtest/gtest.h>

#include "AuthenticatorsTestSupport.h"
#include "backend/authenticators/EngineSocialAuthenticator.h"
#include "platform/gamebackend/ApiErrors.h"
#include "platform/mobile/SocialLocalUser.h"

namespace {

using namespace Galvora;
using namespace AuthenticatorTests;
using Platform::GameBackend::ApiAccount;
using Platform::Mobile::SocialLocalUser;

class CustomIdAuthenticatorTest : public AuthenticatorTest {
protected:
    static BackendAccountPtr AccountWithCustomId(const std::string& customId) {
        auto account = std::make_shared<ApiAccount>();
        account->CustomId = customId;
        return account;
    }
    void SignInToTheEngine(const std::string& id) {
        SocialLocalUser::SetUserId(id);
        SocialLocalUser::Authenticate({});
        RunFrames(1);
    }
};

TEST_F(CustomIdAuthenticatorTest, WithoutACustomIdThereIsNoSessionAndNoRequest) {
    CustomIdAuthenticator authenticator;
    auto signIn = authenticator.AuthenticateAsync(client, data, logger, {});
    EXPECT_EQ(nullptr, Result(signIn));
    auto again = authenticator.ReauthenticateAsync(client, data, logger, {});
    EXPECT_EQ(nullptr, Result(again));
    EXPECT_EQ((std::vector<std::string>{"Skip authentication. Missing custom ID.",
                                        "Skip re-authentication. Missing custom ID."}),
              Lines());
    EXPECT_EQ(0u, Requests("/backend/v1/auth/custom"));
}

// The id is stored only once the server gave a session for it.
TEST_F(CustomIdAuthenticatorTest, TheIdIsKeptUnderCustomIdOnlyWhenASessionCameBack) {
    CustomIdAuthenticator unknown("legacy-player-7");
    auto refused = unknown.ReauthenticateAsync(client, data, logger, {});
    EXPECT_THROW(Rethrow(refused), Platform::GameBackend::ApiResponseException);
    EXPECT_EQ(std::nullopt, data->GetString(BackendClientData::CustomIdKey));

    auto signIn = unknown.AuthenticateAsync(client, data, logger, {});
    auto session = Result(signIn);
    EXPECT_EQ("legacy-player-7", data->GetString(BackendClientData::CustomIdKey));
    EXPECT_EQ("legacy-player-7", AccountOf(session)->CustomId);
    EXPECT_EQ((std::vector<std::string>{"Re-authenticate with custom ID: ****er-7", "Authenticate with custom ID: ****er-7"}),
              Lines());

    CustomIdAuthenticator fromData;
    EXPECT_EQ("legacy-player-7", fromData.GetCustomId(*data)) << "read from the record";
    auto found = fromData.ReauthenticateAsync(client, data, logger, {});
    EXPECT_EQ(session->UserId(), Result(found)->UserId());
}

TEST_F(CustomIdAuthenticatorTest, AnAccountMismatchesOnlyWhenBothIdsAreThereAndDiffer) {
    struct Case {
        const char* name;
        std::string own, account;
        bool fits;
    };
    const Case cases[] = {
        {"no own id", "", "other-id", true},
        {"account without a custom id", "my-id-1", "", true},
        {"the same id", "my-id-1", "my-id-1", true},
        {"another id", "my-id-1", "other-id", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        logger->lines.clear();
        CustomIdAuthenticator authenticator(c.own);
        auto fits = authenticator.IsAppropriateAccountAsync(AccountWithCustomId(c.account), data, logger, {});
        EXPECT_EQ(c.fits, Result(fits));
        EXPECT_EQ(c.fits ? std::vector<std::string>{} : std::vector<std::string>{"Account doesn't match custom ID: '****id-1'"},
                  Lines());
    }
}

TEST_F(CustomIdAuthenticatorTest, LinkAddsTheIdUnlessTheAccountHasItOrThereIsNone) {
    auto session = SignInDevice(*client, Device);
    CustomIdAuthenticator none;
    auto nothing = none.LinkAsync(client, session, AccountOf(session), data, logger, {});
    Result(nothing);
    EXPECT_TRUE(Lines().empty()) << "neither has a custom id: nothing to link";
    auto skipped = none.LinkAsync(client, session, nullptr, data, logger, {});
    Result(skipped);
    CustomIdAuthenticator authenticator("custom-linked-9");
    auto link = authenticator.LinkAsync(client, session, AccountOf(session), data, logger, {});
    Result(link);
    auto again = authenticator.LinkAsync(client, session, AccountOf(session), data, logger, {});
    Result(again);
    EXPECT_EQ(1u, Requests("/backend/v1/account/link/custom")) << "the account has it now";
    EXPECT_EQ("custom-linked-9", AccountOf(session)->CustomId);
    EXPECT_EQ("custom-linked-9", data->GetString(BackendClientData::CustomIdKey));
    EXPECT_EQ((std::vector<std::string>{"Linking skipped. Custom ID is null or empty.", "Link custom id: ****ed-9"}),
              Lines());
}

TEST_F(CustomIdAuthenticatorTest, EngineSocialSignsInWithItsUserIdAsTheCustomId) {
    EngineSocialAuthenticator fromEngine;
    auto skipped = fromEngine.AuthenticateAsync(client, data, logger, {});
    EXPECT_EQ(nullptr, Result(skipped)) << "the engine's user is not signed in";
    SignInToTheEngine("engine-user-42");
    EXPECT_EQ("engine-user-42", fromEngine.GetUserId());
    auto signIn = fromEngine.AuthenticateAsync(client, data, logger, {});
    auto session = Result(signIn);
    EXPECT_EQ("engine-user-42", AccountOf(session)->CustomId);
    EXPECT_EQ(std::nullopt, data->GetString(BackendClientData::CustomIdKey)) << "only the custom-id method keeps it";

    EngineSocialAuthenticator given("given-user-77");
    EXPECT_EQ("given-user-77", given.GetUserId()) << "a given id wins";
    auto fits = given.IsAppropriateAccountAsync(AccountOf(session), data, logger, {});
    EXPECT_FALSE(Result(fits));
    auto link = given.LinkAsync(client, session, AccountOf(session), data, logger, {});
    Result(link);
    EXPECT_EQ("given-user-77", AccountOf(session)->CustomId);
    EXPECT_EQ((std::vector<std::string>{"Authentication skipped. EngineSocial user ID is null or empty.",
                                        "Authenticate with EngineSocial user ID: ****r-42",
                                        "Account doesn't match EngineSocial user ID: '****r-77'",
                                        "Link EngineSocial user ID: ****r-77"}),
              Lines());
}

TEST_F(CustomIdAuthenticatorTest, TheMigrationsEngineSocialIdIsTheGameServicePlayers) {
    EngineSocialAuthenticator1 authenticator;
    EXPECT_EQ(std::nullopt, EngineSocialAuthenticator1::GetUserId()) << "no game-service sign-in at all";
    StartGameService(false);
    EXPECT_EQ(std::nullopt, EngineSocialAuthenticator1::GetUserId()) << "nobody signed in";
    auto skipped = authenticator.ReauthenticateAsync(client, data, logger, {});
    EXPECT_EQ(nullptr, Result(skipped));
    EXPECT_EQ((std::vector<std::string>{"Re-authentication skipped. EngineSocial user ID is null or empty."}), Lines());
}

}  // namespace
