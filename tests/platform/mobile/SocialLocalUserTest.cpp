/*
 * Tests that the social sign-in answers on a later frame and that the answer decides whether a
 * session exists. The user is static, so each round resets it and scripts the result before
 * calling Authenticate.
 */
#include "platform/mobile/SocialLocalUser.h"

#include <gtest/gtest.h>

#include <optional>

#include "support/FrameLoopFixture.h"

namespace {

using Platform::Mobile::SocialLocalUser;

class SocialLocalUserTest : public TestSupport::FrameLoopTest {};

TEST_F(SocialLocalUserTest, TheAnswerArrivesNextFrameAndDecidesTheSession) {
    for (bool success : {false, true}) {
        SCOPED_TRACE(success ? "success" : "failure");
        SocialLocalUser::Reset();
        SocialLocalUser::SetAuthenticateResult(success);
        std::optional<bool> answer;
        SocialLocalUser::Authenticate([&](bool value) { answer = value; });
        EXPECT_FALSE(answer.has_value()) << "never inside the call";
        RunFrames(1);
        // Compares an optional with a bool: an empty one equals neither true nor false, so a
        // missing answer fails here as well.
        EXPECT_EQ(answer, success);
        EXPECT_EQ(SocialLocalUser::Authenticated(), success);
        EXPECT_EQ(SocialLocalUser::Id(), success ? "social-user-1" : "") << "an id only while signed in";
        EXPECT_EQ(SocialLocalUser::AuthenticateCount(), 1);
    }
}

TEST_F(SocialLocalUserTest, HeldAnswersWaitForTheirRelease) {
    SocialLocalUser::SetHoldAnswers(true);
    int answers = 0;
    SocialLocalUser::Authenticate([&](bool) { ++answers; });
    RunFrames(3);
    EXPECT_EQ(answers, 0);
    // The session waits together with its answer, so nobody is signed in before the release.
    EXPECT_FALSE(SocialLocalUser::Authenticated());
    SocialLocalUser::ReleaseHeldAnswers();
    RunFrames(1);
    EXPECT_EQ(answers, 1);
    EXPECT_TRUE(SocialLocalUser::Authenticated());
}

}  // namespace
