// The authoring tool that writes the random missions from the mission descriptions library.
#include "narrative/missions/MissionsGenerator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "narrative/missions/MissionDescriptionsLibrary.h"
#include "platform/core/Errors.h"
#include "platform/storage/Resources.h"
#include "support/FrameLoopFixture.h"

namespace {

using Game::CharacterType;
using Game::ProjectType;

class MissionsGeneratorTest : public TestSupport::FrameLoopTest {
protected:
    void SetUp() override {
        FrameLoopTest::SetUp();
        // The two usable entries are told apart by owner: type 2 is the one Sarah's house draws on
        // and type 5, with two descriptions, is Peter's. The third holds a string where the others
        // hold a number, so it tests that one bad entry is skipped without losing its neighbours.
        Platform::Resources::RegisterText("MissionDescriptionsLibrary", R"({"_missionDescriptions": [
            {"characterType": 2, "descriptions": [{"name": "sarah_1", "description": "sarah_1_d"}]},
            {"characterType": 5, "descriptions": [{"name": "peter_1", "description": "peter_1_d"},
                                                  {"name": "peter_2", "description": "peter_2_d"}]},
            {"characterType": "unknown", "descriptions": []}]})");
    }
    const Game::MissionDescriptionsLibrary& Descriptions() {
        const auto* library = Game::MissionDescriptionsLibrary::Instance();
        EXPECT_NE(library, nullptr);
        return *library;
    }
};

// Covers both sources of room missions in one run: w0_office has no owning character and gets
// numbered keys, while w0_house_2 belongs to Peter and takes its texts from the library.
TEST_F(MissionsGeneratorTest, EachObjectGetsItsOwnersMissionsOneMissionRewardAndTheSevenStepSequence) {
    EXPECT_EQ(Descriptions().MissionDescriptions().size(), 2u) << "the entry that does not fit is left out";
    Game::MissionsSettings settings;
    Game::MissionsGenerator::GenerateRandomMissions(settings, {"w0_office", "w0_house_2"}, Descriptions());
    const auto& random = settings.RandomMissions();
    EXPECT_EQ(random.ActiveMissionsLimit(), 3);
    // The entries follow the order of the ids passed in, so index 0 is the office and index 1 the
    // house. The assertion stops the test before either index is used on a shorter list.
    ASSERT_EQ(random.MapObjectMissions().size(), 2u);

    const auto& office = random.MapObjectMissions()[0];
    EXPECT_EQ(office.Id, "w0_office_rnd_mission");
    EXPECT_EQ(office.MapObjectId, "w0_office");
    EXPECT_EQ(office.Owner, CharacterType::None);
    EXPECT_EQ(office.Duration, -1.0f);
    // The numbers run from 101 to 110 inclusive, which makes ten missions. None of these keys
    // comes from the registered library text.
    ASSERT_EQ(office.RoomMissions.size(), 10u);
    EXPECT_EQ(office.RoomMissions.front().NameKey, "mission_101_name_key");
    EXPECT_EQ(office.RoomMissions.front().DescriptionKey, "mission_101_description");
    EXPECT_EQ(office.RoomMissions.back().NameKey, "mission_110_name_key");

    const auto& house = random.MapObjectMissions()[1];
    EXPECT_EQ(house.Id, "w0_house_2_rnd_mission");
    EXPECT_EQ(house.Owner, CharacterType::Peter);
    // Peter has two descriptions, so his house gets two room missions in library order. The name
    // of a description becomes NameKey and its text becomes DescriptionKey.
    ASSERT_EQ(house.RoomMissions.size(), 2u);
    EXPECT_EQ(house.RoomMissions[1].NameKey, "peter_2");
    EXPECT_EQ(house.RoomMissions[1].DescriptionKey, "peter_2_d");
    // Comparing whole vectors also checks that there is exactly one reward, whichever way the room
    // missions were made.
    for (const auto* entry : {&office, &house})
        EXPECT_EQ(entry->Rewards, (std::vector<Game::RewardSettings>{Game::RewardSettings::Create(Game::EntityType::Mission, "", 0)}));

    using P = ProjectType;
    // Expected sequence as step, then weighted choice, then project types in order. The weights
    // within a step add up to 1: step 2 offers the two offices at 0.5 or the medium childroom at
    // 0.5, while step 3 has a single choice at 1.0.
    const std::vector<std::vector<std::pair<float, std::vector<P>>>> steps = {
        {{1.0f, {P::LivingRoom_S, P::LivingRoom_M, P::LivingRoom_L}}},
        {{0.5f, {P::Office_S, P::Office_M}}, {0.5f, {P::Childroom_M}}},
        {{1.0f, {P::Bathroom_M}}},
        {{0.5f, {P::Bedroom_M, P::Bedroom_L}}, {0.5f, {P::Kitchen_S, P::Kitchen_M}}},
        {{1.0f, {P::Wardrobe_S, P::Wardrobe_M}}},
        {{0.5f, {P::LivingRoom_S, P::LivingRoom_M, P::LivingRoom_L}}, {0.5f, {P::Bathroom_M}}},
        {{1.0f, {P::Kitchen_S, P::Kitchen_M}}},
    };
    ASSERT_EQ(random.MissionsSequence().size(), steps.size());
    for (std::size_t s = 0; s < steps.size(); ++s) {
        // The trace counts from 1, so a failure at index 0 is reported as step 1.
        SCOPED_TRACE("step " + std::to_string(s + 1));
        const auto& step = random.MissionsSequence()[s];
        ASSERT_EQ(step.LevelsSettings.size(), steps[s].size());
        for (std::size_t c = 0; c < steps[s].size(); ++c) {
            const auto& choice = step.LevelsSettings[c];
            EXPECT_EQ(choice.Weight, steps[s][c].first);
            // The templates are gathered first so that one comparison checks their number and
            // order together.
            std::vector<P> projects;
            for (const auto& recipe : choice.LevelsSettings) {
                projects.push_back(recipe.GenerationTemplate);
                EXPECT_EQ(recipe.Tasks, Game::RenovationTaskType::Default_Wallpapers);
                EXPECT_TRUE(recipe.PredefinedScene.empty());
            }
            EXPECT_EQ(projects, steps[s][c].second);
        }
    }
}

TEST_F(MissionsGeneratorTest, AnOwnerWithoutDescriptionsIsAnErrorAndAnUnknownIdHasNoOwner) {
    // w0_house_0 builds without trouble on its own further down, so the exception comes from
    // w0_house_3. One owner without descriptions fails the whole build instead of leaving that
    // object out.
    EXPECT_THROW((void)Game::MissionsGenerator::BuildRandomMissions({"w0_house_0", "w0_house_3"}, Descriptions()),
                 Platform::InvalidOperationException)
        << "Bruce has no descriptions";
    // Having no owner is not enough to fail: the office in the test above has owner None and still
    // gets ten missions.
    EXPECT_THROW((void)Game::MissionsGenerator::BuildRandomMissions({"somewhere"}, Descriptions()), Platform::InvalidOperationException)
        << "nor has nobody";
    const auto sarah = Game::MissionsGenerator::BuildRandomMissions({"w0_house_0"}, Descriptions());
    ASSERT_EQ(sarah._mapObjectMissions.size(), 1u);
    EXPECT_EQ(sarah._mapObjectMissions[0].Owner, CharacterType::Sarah);
    EXPECT_EQ(sarah._mapObjectMissions[0].RoomMissions[0].NameKey, "sarah_1");
}

}  // namespace
