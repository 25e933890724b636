// The profile's and voting's badges: the profile button New until the name is changed and an
// avatar confirmed, the name's badge gone for good after the first change, the avatar's after the
// first confirmation, and the vote button's nothing while voting cools down or is off.
#include "contests/profile/ProfileNotificationBadges.h"
#include "contests/vote/VoteNotificationBadge.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "contests/liveops/LiveOpsTime.h"
#include "contests/profile/ProfileHandler.h"
#include "contests/vote/VotingHandler.h"
#include "framework/DeferredBehaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/storage/Resources.h"
#include "screens/ResultScreenTestSupport.h"
#include "state/GameSaveData.h"
#include "support/FrameLoopFixture.h"
#include "support/TempDataFolder.h"
#include "ui/kit/NotificationBadgeKinds.h"

namespace {

using Game::ProfileHandler;
using Wendax::UI::NotificationType;

// Checks the three profile badges against the real profile handler over a save and settings of the
// test's own. SetUp registers the settings and the save's data provider before a badge or the
// handler is used. MakeBadge then builds a badge that already shows its state, and the tests
// change the profile through the handler and read the badges straight after, without stepping
// frames. The voting badge has its own fixtures, which write the saved voting data and raise the
// status event.
class ProfileNotificationBadgesTest : public TestSupport::FrameLoopTest {
protected:
    void SetUp() override {
        FrameLoopTest::SetUp();
        // "a" is the default and the one avatar owned at the start, while "b" is available but not
        // unlocked. That gives the test a second avatar to select.
        Platform::Resources::RegisterText("GameSettings", R"({"_profileSettings": {"_avatarsSettings": {
            "_defaultAvatar": "a", "_unlockedAvatars": ["a"], "_availableAvatars": ["a", "b"]}}})");
        Game::GameSaveData::SetDataProvider(Game::GameSaveData::CreateDataProvider());
    }
    template <class TBadge>
    TBadge& MakeBadge() {
        // The badge's views are added after the badge itself, and the deferred events run last.
        // They must run before the badge is returned, because the tests read its type with no
        // frame in between.
        auto& root = Platform::GameObject::Create("Badge");
        auto& badge = root.AddComponent<TBadge>();
        Wendax::UI::AddNotificationBadgeViews(root, {40, 40});
        Wendax::DeferredBehaviour::InvokeDeferredEvents();
        return badge;
    }
    // A member is constructed before SetUp and destroyed after TearDown, so the folder is there
    // for as long as the save is in use.
    TestSupport::TempDataFolder _folder{TestSupport::TestContent::None};
};

TEST_F(ProfileNotificationBadgesTest, TheProfileBadgesGoOnceTheNameIsChangedAndAnAvatarConfirmed) {
    auto& profile = MakeBadge<Game::ProfileNotificationBadge>();
    auto& name = MakeBadge<Game::ProfileNameNotificationBadge>();
    auto& avatar = MakeBadge<Game::ProfileAvatarNotificationBadge>();
    // The three badges have different types, and a braced list needs one type for all its
    // elements, hence the casts to the common base.
    for (const auto* badge : {static_cast<Wendax::UI::NotificationBadge*>(&profile), static_cast<Wendax::UI::NotificationBadge*>(&name),
                              static_cast<Wendax::UI::NotificationBadge*>(&avatar)})
        EXPECT_EQ(badge->ActiveNotificationType(), NotificationType::New);

    ProfileHandler::Instance().ChangeName("Mia");
    EXPECT_EQ(name.ActiveNotificationType(), NotificationType::None);
    // The profile button needs both steps, so the changed name alone does not clear it.
    EXPECT_EQ(profile.ActiveNotificationType(), NotificationType::New) << "the avatar is not confirmed";
    EXPECT_EQ(avatar.ActiveNotificationType(), NotificationType::New);
    // A second change must not bring the badge back, as it depends on the name ever having been
    // changed.
    ProfileHandler::Instance().ChangeName("Ada");
    EXPECT_EQ(name.ActiveNotificationType(), NotificationType::None) << "for good";

    ProfileHandler::Instance().AvatarsController().SelectAvatar("b");
    EXPECT_EQ(avatar.ActiveNotificationType(), NotificationType::None);
    EXPECT_EQ(profile.ActiveNotificationType(), NotificationType::None);
}

/// Voting over the fake clock with daily cycles of 30 minutes' cooldown; on or off.
class VoteNotificationBadgeTest : public ResultScreenTests::ResultScreenTest {
protected:
    // The text asks VoteEnabled for its switch, so a derived fixture turns voting off by
    // overriding that one method and keeps the other settings the same.
    std::string SettingsText() const override {
        return std::string(R"({"_voteSettings": {"_isVoteEnabled": )") + (VoteEnabled() ? "true" : "false") +
               R"(, "_coolDownMinutes": 30, "_dailyCyclesCount": 3, "_updateHour": 4, "_updateMinute": 0, "_periodDays": 1}})";
    }
    virtual bool VoteEnabled() const { return true; }
    Game::VoteNotificationBadge& MakeBadge() {
        auto& root = Platform::GameObject::Create("Badge");
        auto& badge = root.AddComponent<Game::VoteNotificationBadge>();
        Wendax::UI::AddNotificationBadgeViews(root, {40, 40});
        Wendax::DeferredBehaviour::InvokeDeferredEvents();
        return badge;
    }
};

class VoteOffNotificationBadgeTest : public VoteNotificationBadgeTest {
protected:
    bool VoteEnabled() const override { return false; }
};

TEST_F(VoteNotificationBadgeTest, NothingWhileVotingCoolsDown) {
    // A reference into the save, so the writes below are what the voting handler reads.
    auto& saved = Game::GameSaveData::Instance()->VotingSaveData;
    auto& badge = MakeBadge();
    EXPECT_EQ(badge.ActiveNotificationType(), NotificationType::New);
    // One of the three daily cycles is used and its cooldown starts now. The fields are written
    // directly, so the status event is raised by hand to make the badge look again.
    saved.CyclesCount = 1;
    saved.CoolDownTimeStarted = Game::LiveOpsTime::UtcNow().Ticks();
    Game::VotingHandler::Instance().StatusChanged.Raise();
    EXPECT_EQ(badge.ActiveNotificationType(), NotificationType::None) << "30 minutes of cooldown";
    // The start is moved back instead of the clock forward: 31 minutes ago is just past the 30
    // minutes of cooldown.
    saved.CoolDownTimeStarted = Game::LiveOpsTime::UtcNow().AddMinutes(-31).Ticks();
    Game::VotingHandler::Instance().StatusChanged.Raise();
    EXPECT_EQ(badge.ActiveNotificationType(), NotificationType::New) << "cooled down";
}

// No status event is raised here, so the badge has to find out that voting is off as it starts.
TEST_F(VoteOffNotificationBadgeTest, NothingWhileVotingIsOff) { EXPECT_EQ(MakeBadge().ActiveNotificationType(), NotificationType::None); }

}  // namespace
