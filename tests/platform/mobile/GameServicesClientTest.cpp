#include "platform/mobile/GameServicesClient.h"

#include <gtest/gtest.h>

#include <optional>

#include "support/FrameLoopFixture.h"

namespace {

using Platform::Mobile::GameServicesClient;
using Platform::Mobile::SignInStatus;

class GameServicesClientTest : public TestSupport::FrameLoopTest {};

TEST_F(GameServicesClientTest, SignInAnswersArriveAtTheNextFrameWithTheStatusSet) {
    struct Case {
        const char* name;
        bool interactive;
        SignInStatus status;
        bool signedIn;
    };
    const Case cases[] = {
        {"silent, no previous session", false, SignInStatus::Canceled, false},
        {"silent, restored", false, SignInStatus::Success, true},
        {"interactive, success", true, SignInStatus::Success, true},
        {"interactive, internal error", true, SignInStatus::InternalError, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameServicesClient::Reset();
        GameServicesClient::SetPlayer("g-42", "Ana");
        if (c.interactive)
            GameServicesClient::SetInteractiveSignInStatus(c.status);
        else
            GameServicesClient::SetSilentSignInStatus(c.status);
        std::optional<SignInStatus> received;
        auto callback = [&](SignInStatus status) { received = status; };
        if (c.interactive)
            GameServicesClient::ManuallyAuthenticate(callback);
        else
            GameServicesClient::Authenticate(callback);
        EXPECT_FALSE(received) << "never inside the call";
        RunFrames(1);
        ASSERT_TRUE(received);
        EXPECT_EQ(c.status, *received);
        EXPECT_EQ(c.signedIn, GameServicesClient::IsAuthenticated());
        EXPECT_EQ(c.signedIn ? "g-42" : "", GameServicesClient::GetUserId());
        EXPECT_EQ(c.signedIn ? "Ana" : "", GameServicesClient::GetUserDisplayName());
        EXPECT_EQ(c.interactive ? 1 : 0, GameServicesClient::InteractiveSignInCount());
        EXPECT_EQ(c.interactive ? 0 : 1, GameServicesClient::SilentSignInCount());
    }
}

TEST_F(GameServicesClientTest, HeldAnswersWaitUntilReleased) {
    GameServicesClient::SetHoldAnswers(true);
    std::optional<SignInStatus> status;
    std::optional<std::string> code;
    GameServicesClient::ManuallyAuthenticate([&](SignInStatus s) { status = s; });
    GameServicesClient::RequestServerSideAccess(true, [&](const std::string& c) { code = c; });
    RunFrames(3);
    EXPECT_FALSE(status);
    EXPECT_FALSE(code);
    GameServicesClient::ReleaseHeldAnswers();
    RunFrames(1);
    EXPECT_EQ(SignInStatus::Success, status);
    EXPECT_TRUE(code);
    EXPECT_EQ(std::vector<bool>{true}, GameServicesClient::ServerAccessRequests());
}

// A code names the signed-in player ("player-1" in hexadecimal) with a nonce of its own, so the
// backend can accept each code once.
TEST_F(GameServicesClientTest, EachServerCodeNamesThePlayerWithANewNonce) {
    auto request = [&] {
        std::string code = "unanswered";
        GameServicesClient::RequestServerSideAccess(false, [&](const std::string& c) { code = c; });
        RunFrames(1);
        return code;
    };
    EXPECT_EQ("", request()) << "nobody signed in";
    GameServicesClient::ManuallyAuthenticate({});
    RunFrames(1);
    auto first = request();
    auto second = request();
    const std::string prefix = "gsc1.706c617965722d31.";
    ASSERT_EQ(prefix.size() + 32, first.size()) << first;
    EXPECT_EQ(prefix, first.substr(0, prefix.size()));
    EXPECT_EQ(prefix, second.substr(0, prefix.size()));
    EXPECT_NE(first, second);
    GameServicesClient::SetServerCode("fixed");
    EXPECT_EQ("fixed", request());
}

TEST(SignInStatus, NamesItsMembersAndNumbersOthers) {
    EXPECT_EQ("InternalError", Platform::Mobile::ToString(SignInStatus::InternalError));
    EXPECT_EQ("Canceled", Platform::Mobile::ToString(SignInStatus::Canceled));
    EXPECT_EQ("7", Platform::Mobile::ToString(static_cast<SignInStatus>(7)));
}

}  // namespace
