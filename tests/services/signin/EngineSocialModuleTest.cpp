/*
 * Checks when the module signs in the engine's local user on the two platform runs. The Google
 * Play Games run first tries a silent sign-in and goes on to the local user if that succeeded,
 * whereas the Game Center run decides by an optional predicate. Most tests call a run directly
 * with a host built by the fixture, and the last one adds the module to a builder and runs the
 * whole host. The outcome is read from the counters of the static platform doubles, which is why
 * the table tests reset them between cases.
 */
#include "services/signin/EngineSocialModule.h"

#include <gtest/gtest.h>

#include "SignInTestSupport.h"
#include "app/AppHost.h"
#include "app/AppHostExtensions.h"
#include "app/CommonAppHostBuilder.h"
#include "platform/core/Errors.h"
#include "platform/mobile/SocialLocalUser.h"
#include "platform/runtime/Cancellation.h"

namespace {

using namespace Wendax;
using Platform::Mobile::GameServicesClient;
using Platform::Mobile::SignInStatus;
using Platform::Mobile::SocialLocalUser;

class EngineSocialModuleTest : public SignInTests::SignInTest {
protected:
    void SetUp() override {
        // The base set-up gives the game-services client its player, so it has to be called from
        // this override.
        SignInTest::SetUp();
        _host = Vornis::AppHost::CreateDefault()->Build();
    }
    void TearDown() override {
        // The host is released before the base tear-down, while the frame loop fixture it ran on
        // is still in place.
        _host.reset();
        SignInTest::TearDown();
    }

    std::shared_ptr<Vornis::IAppHost> _host;
};

TEST_F(EngineSocialModuleTest, TheEngineUserSignsInOnlyAfterARestoredSession) {
    struct Case {
        const char* name;
        SignInStatus status;
        bool localUserResult;
        int localSignIns;
    };
    const Case cases[] = {
        {"restored", SignInStatus::Success, true, 1},
        {"restored, the engine user refused", SignInStatus::Success, false, 1},
        {"no previous session", SignInStatus::Canceled, true, 0},
        {"internal error", SignInStatus::InternalError, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The doubles keep their counts in static state; without the resets the second case would
        // see an activation count of 2 instead of 1.
        GameServicesClient::Reset();
        SocialLocalUser::Reset();
        GameServicesClient::SetSilentSignInStatus(c.status);
        SocialLocalUser::SetAuthenticateResult(c.localUserResult);
        // The null predicate shows that this run gets by without one.
        EngineSocialModule module(nullptr);
        auto run = module.RunGooglePlayGamesAsync(*_host, {});
        Drive(run);
        ASSERT_TRUE(run.IsCompletedSuccessfully()) << Platform::FullText(run.Error());
        EXPECT_EQ(GameServicesClient::ActivationCount(), 1);
        EXPECT_EQ(GameServicesClient::SilentSignInCount(), 1);
        EXPECT_EQ(GameServicesClient::InteractiveSignInCount(), 0);
        EXPECT_EQ(SocialLocalUser::AuthenticateCount(), c.localSignIns);
        // A sign-in that was asked for can still be refused: the second case counts one attempt
        // but leaves the user unauthenticated.
        EXPECT_EQ(SocialLocalUser::Authenticated(), c.localSignIns == 1 && c.localUserResult);
    }
}

TEST_F(EngineSocialModuleTest, TheRunWaitsForEachAnswerAndStopsWhenCancelled) {
    GameServicesClient::SetSilentSignInStatus(SignInStatus::Success);
    // The silent sign-in succeeds, but the local user's answer is held back, so the run stops at
    // its second wait.
    SocialLocalUser::SetHoldAnswers(true);
    EngineSocialModule module(nullptr);
    Platform::CancellationTokenSource source;
    auto run = module.RunGooglePlayGamesAsync(*_host, source.Token());
    RunFrames(5);
    EXPECT_FALSE(run.IsCompleted()) << "the engine user has not answered";
    EXPECT_EQ(SocialLocalUser::AuthenticateCount(), 1);
    source.Cancel();
    RunFrames(1);
    ASSERT_TRUE(run.IsCompleted());
    // Cancellation is reported through the task's error, which has to be rethrown to check its
    // type.
    EXPECT_THROW(std::rethrow_exception(run.Error()), Platform::OperationCanceledException);
}

TEST_F(EngineSocialModuleTest, TheOtherPlatformsRunAsksThePredicate) {
    struct Case {
        const char* name;
        EngineSocialModule::AutoSignInPredicate predicate;
        int localSignIns;
    };
    // A missing predicate counts as permission, the same as one that returns true.
    const Case cases[] = {
        {"no predicate", nullptr, 1},
        {"allowed", [] { return true; }, 1},
        {"refused", [] { return false; }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SocialLocalUser::Reset();
        EngineSocialModule module(c.predicate);
        auto run = module.RunGameCenterAsync(*_host, {});
        // Checked before a frame is run: a refusal must finish the run inside the call.
        if (c.localSignIns == 0) {
            EXPECT_TRUE(run.IsCompleted()) << "completes at once";
        }
        Drive(run);
        ASSERT_TRUE(run.IsCompletedSuccessfully());
        EXPECT_EQ(SocialLocalUser::AuthenticateCount(), c.localSignIns);
        EXPECT_EQ(GameServicesClient::SilentSignInCount(), 0);
    }
}

TEST_F(EngineSocialModuleTest, TheAddedModuleRunsTheGooglePlayGamesSignInWithTheHost) {
    GameServicesClient::SetSilentSignInStatus(SignInStatus::Success);
    int asked = 0;
    auto builder = Vornis::AppHost::CreateDefault();
    // Counts its calls and would also allow the sign-in, so an unexpected use shows up in the
    // counter and not as a missing sign-in.
    EngineSocialModuleExtensions::AddEngineSocial(*builder, [&] { return ++asked > 0; });
    auto host = builder->Build();
    auto run = Vornis::AppHostExtensions::RunAsync(*host);
    // A whole host run gets 100 frames in place of the default 20.
    Drive(run, 100);
    ASSERT_TRUE(run.IsCompletedSuccessfully()) << Platform::FullText(run.Error());
    EXPECT_EQ(GameServicesClient::SilentSignInCount(), 1);
    EXPECT_TRUE(SocialLocalUser::Authenticated());
    EXPECT_EQ(asked, 0) << "the predicate belongs to the other platform's run";
}

}  // namespace
