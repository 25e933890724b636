// The player profile over the save and settings of the test's own: the default name, the start-up
// unlocks and selection, the avatars' server numbers and locked list, the badge flags, the
// avatar component following a selection, and the shortened user ids.
#include <gtest/gtest.h>

#include <regex>

#include "backend/SocialUtilities.h"
#include "contests/profile/ProfileHandler.h"
#include "economy/EconomyLinks.h"
#include "economy/IViewSources.h"
#include "platform/core/Console.h"
#include "platform/data/RecordSerializer.h"
#include "state/ProfileSettings.h"
#include "platform/scene/GameObject.h"
#include "platform/storage/Resources.h"
#include "state/GameSaveData.h"
#include "support/FrameLoopFixture.h"
#include "support/TempDataFolder.h"

namespace {

using Game::ProfileHandler;

/// A picture named after each avatar but "x".
class NamedAvatars final : public Game::IViewSources {
public:
    // Only the avatar pictures matter to these tests; the furniture, slot and cup sources exist
    // because the interface asks for them and deliver nothing.
    std::shared_ptr<Game::IItemIconLoad> LoadFurnitureIcon(const Game::LibraryObject&) override { return nullptr; }
    std::shared_ptr<Game::IItemIconLoad> GetSlotIcon(const Game::DecorationSlot&) override { return nullptr; }
    void LoadSlotIconIfNeeded(Game::IItemIconLoad&) override {}
    std::optional<Game::PictureViewSettings> GetAvatarView(const std::string& avatarId) const override {
        // "x" has no picture, which lets a test select an avatar that cannot be drawn.
        if (avatarId == "x") return std::nullopt;
        // The sprite carries the avatar's id as its name, so a test can tell from Name() which
        // avatar is shown.
        return Game::PictureViewSettings{std::make_shared<Platform::Sprite>(avatarId), "AvatarReward"};
    }
    std::optional<Game::PictureViewSettings> GetCupDescriptor(std::int32_t) const override { return std::nullopt; }
};

// Runs the profile handler and its avatars controller over a temporary save, fixed settings and
// the pictures of NamedAvatars. The handler settles the name and the starting avatars from the
// save and the settings, so a test that needs a special save writes it before its first call to
// Instance(). After that the tests change the profile through the handler and compare the lists,
// the raised events and the saved values.
class ProfileTest : public TestSupport::FrameLoopTest {
protected:
    void SetUp() override {
        FrameLoopTest::SetUp();
        // The lists fix the server numbers used throughout: "a", "b" and "c" are 0 to 2, and the
        // VIP avatar "v" follows as 3.
        Platform::Resources::RegisterText("GameSettings", R"({"_profileSettings": {"_avatarsSettings": {
            "_defaultAvatar": "a", "_unlockedAvatars": ["a"], "_availableAvatars": ["a", "b", "c"], "_vipAvatars": ["v"]}}})");
        Game::GameSaveData::SetDataProvider(Game::GameSaveData::CreateDataProvider());
        // Only the picture source is named; the other links keep their defaults.
        Game::EconomyLinks::Install({.ViewSources = std::make_shared<NamedAvatars>()});
    }
    Game::GameSaveData& Save() { return *Game::GameSaveData::Instance(); }
    TestSupport::TempDataFolder _folder{TestSupport::TestContent::None};
};

TEST_F(ProfileTest, AFirstStartNamesThePlayerAndOwnsTheStartingAvatars) {
    // A name of nothing but spaces counts as no name, so the start-up has to replace it with a
    // generated one.
    Save().ProfileData.Name = "   ";
    auto& profile = ProfileHandler::Instance();
    // regex_match has to match the whole name, so spaces left around it would fail the test too.
    EXPECT_TRUE(std::regex_match(profile.UserName(), std::regex("Player[0-9]{1,10}"))) << profile.UserName();
    auto& avatars = profile.AvatarsController();
    EXPECT_EQ(avatars.GetSelectedAvatar(), "a");
    EXPECT_EQ(avatars.GetUnlockedAvatars(), (std::vector<std::string>{"a"}));
    // The locked list holds what is available and not owned. "v" is not in it, since VIP avatars
    // are listed on their own.
    EXPECT_EQ(avatars.GetLockedAvatars(), (std::vector<std::string>{"b", "c"}));
    EXPECT_EQ(avatars.GetVIPAvatars(), (std::vector<std::string>{"v"}));

    std::vector<std::string> unlocked;
    auto subscription = avatars.AvatarUnlocked().Subscribe([&](const std::string& id) { unlocked.push_back(id); });
    // Unlocking twice raises the event twice but adds "b" to the owned list once, so a listener
    // must not take the event as proof that the avatar is new.
    avatars.UnlockAvatar("b");
    avatars.UnlockAvatar("b");
    EXPECT_EQ(unlocked, (std::vector<std::string>{"b", "b"})) << "raised also when it was there";
    EXPECT_EQ(avatars.GetUnlockedAvatars(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(avatars.GetLockedAvatars(), (std::vector<std::string>{"c"}));
    EXPECT_TRUE(Game::ProfileAvatarsLink().IsAvatarUnlocked("b"));
}

TEST_F(ProfileTest, ANameOfItsOwnIsKept) {
    // Not plain ASCII on purpose: the accent must neither be lost nor make the name count as
    // missing.
    Save().ProfileData.Name = "Pépa";
    EXPECT_EQ(ProfileHandler::Instance().UserName(), "Pépa");
}

TEST_F(ProfileTest, ServerIdsNumberTheAvailableThenTheVipAvatars) {
    const auto& settings = Game::ProfileAvatarsController::Settings();
    // Asked twice so that answers from any state set up by the first call are compared with the
    // same expectations.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "first call" : "later call");
        EXPECT_EQ(settings.GetServerIdByLocalId("a"), 0);
        EXPECT_EQ(settings.GetServerIdByLocalId("c"), 2);
        EXPECT_EQ(settings.GetServerIdByLocalId("v"), 3);
        // An unknown id gives 0, the same number as "a", so 0 alone does not prove that an avatar
        // is known.
        EXPECT_EQ(settings.GetServerIdByLocalId("x"), 0);
        EXPECT_EQ(settings.GetLocalIdByServerId(1), "b");
        // A number past the end or below zero falls back to "a" instead of failing.
        EXPECT_EQ(settings.GetLocalIdByServerId(7), "a");
        EXPECT_EQ(settings.GetLocalIdByServerId(-1), "a");
    }
    // With no avatars at all there is nothing to fall back to, so the id is absent, while the
    // opposite lookup still answers 0.
    EXPECT_EQ(Game::ProfileAvatarsSettings{}.GetLocalIdByServerId(0), std::nullopt);
    EXPECT_EQ(Game::ProfileAvatarsSettings{}.GetServerIdByLocalId("a"), 0);
}

TEST_F(ProfileTest, ARepeatedAvatarKeepsItsFirstNumber) {
    // The second "a" keeps its position in the count: "a" is 0, "b" is 1, the repeat is 2 and "v"
    // is 3. Dropping it would shift the VIP numbers, and both 0 and 2 lead back to "a".
    const auto profile = *Platform::RecordSerializer::FromJson<Game::ProfileSettings>(
        R"({"_avatarsSettings": {"_availableAvatars": ["a", "b", "a"], "_vipAvatars": ["v"]}})");
    // In place before the first lookup, so the report of the repeat is caught; it must come once,
    // however many lookups follow.
    Platform::ConsoleCapture console;
    // Refers into the local profile, which therefore has to stay alive for the whole test.
    const auto& settings = profile.AvatarsSettings();
    EXPECT_EQ(settings.GetServerIdByLocalId("a"), 0);
    EXPECT_EQ(settings.GetServerIdByLocalId("v"), 3);
    EXPECT_EQ(settings.GetLocalIdByServerId(2), "a");
    EXPECT_EQ(console.Count("listed twice"), 1u);
}

TEST_F(ProfileTest, BadgesStayUntilTheNameAndTheAvatarAreBothChanged) {
    auto& profile = ProfileHandler::Instance();
    // One list for all three events, so their order is checked as well as their number.
    std::vector<std::string> events;
    auto named = profile.NameChanged().Subscribe([&](const std::string& name) { events.push_back("name " + name); });
    auto selected = profile.AvatarsController().AvatarSelected().Subscribe([&](const std::string& id) { events.push_back("selected " + id); });
    auto updated = profile.AvatarsController().AvatarUpdated().Subscribe([&](const std::string& id) { events.push_back("updated " + id); });
    EXPECT_TRUE(profile.IsNotificationsActive());
    profile.ChangeName("Mia");
    EXPECT_TRUE(profile.IsNameChanged());
    EXPECT_TRUE(profile.IsNotificationsActive()) << "the avatar is not confirmed yet";
    // Selecting "a", which is already selected, still counts as confirming it. It raises selected
    // and then updated, and with the name already changed it ends the notifications.
    profile.AvatarsController().SelectAvatar("a");
    EXPECT_FALSE(profile.IsNotificationsActive());
    EXPECT_EQ(events, (std::vector<std::string>{"name Mia", "selected a", "updated a"}));
    EXPECT_EQ(Save().ProfileData.Name, "Mia");
    EXPECT_TRUE(Save().ProfileData.AvatarsData.IsAvatarChanged);
    EXPECT_EQ(profile.AvatarsController().GetSelectedAvatarServerId(), 0);
}

TEST_F(ProfileTest, TheAvatarComponentFollowsTheSelection) {
    auto& avatars = ProfileHandler::Instance().AvatarsController();
    auto& object = Platform::GameObject::Create("Avatar");
    auto& shown = object.AddComponent<Game::ProfileAvatar>();
    // Lets the new component start, so that it picks up the current selection and listens for
    // later ones.
    Wendax::DeferredBehaviour::InvokeDeferredEvents();
    RunFrames(1);
    ASSERT_NE(shown.Shown(), nullptr);
    EXPECT_EQ(shown.Shown()->Name(), "a") << "the selection at its start";
    avatars.SelectAvatar("b");
    ASSERT_NE(shown.Shown(), nullptr);
    // The picture changes within SelectAvatar itself; no frame is stepped in between.
    EXPECT_EQ(shown.Shown()->Name(), "b");
    EXPECT_EQ(avatars.GetAvatarViewByServerId(2)->Name(), "c");
    // The numbers run from 0 to 3, so 9 belongs to no avatar.
    EXPECT_EQ(avatars.GetAvatarViewByServerId(9)->Name(), "a") << "an unknown number shows the first avatar";
    avatars.SelectAvatar("x");
    // The old picture has to be cleared, or "b" would stay on show for a different avatar.
    EXPECT_EQ(shown.Shown(), nullptr) << "a missing picture shows none";
    // Destroyed at once and not at the end of a frame, so the next selection is made with the
    // component already gone.
    Platform::Object::DestroyImmediate(&object);
    avatars.SelectAvatar("c");  // no listener left behind
}

// The prefix "T:_" is removed first and the short form then keeps at most 10 characters.
// "T:_0123456789abc" becomes "0123456789abc" and, cut, "0123456789". An id without the prefix is
// only cut, from 12 characters to 10 in the third case, and short or empty ids come back
// unchanged.
TEST(SocialUtilities, PrefixedAndLongIdsAreShortened) {
    struct Case {
        const char* id;
        const char* trimmed;
        const char* shortId;
    };
    for (const auto& c : {Case{"T:_abcde", "abcde", "abcde"}, Case{"T:_0123456789abc", "0123456789abc", "0123456789"},
                          Case{"abcdefghijkl", "abcdefghijkl", "abcdefghij"}, Case{"short", "short", "short"}, Case{"", "", ""}}) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(Game::SocialUtilities::TrimSocialID(c.id), c.trimmed);
        EXPECT_EQ(Game::SocialUtilities::TrimShortSocialID(c.id), c.shortId);
    }
}

}  // namespace
