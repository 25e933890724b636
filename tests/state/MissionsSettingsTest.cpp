// The missions settings: level recipes' task lists, the completed-missions lock condition, the
// weighted pick and the random mission template with its configuration errors, and the second
// save migration of the missions record.
#include "state/MissionsSettings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StateTestSupport.h"
#include "platform/core/Errors.h"
#include "platform/data/RecordSerializer.h"
#include "state/MissionLockCondition.h"
#include "state/MissionsHelper.h"

using namespace Game;

namespace {

class MissionsSettingsTest : public StateTests::StateTest {
protected:
    // A failed read is recorded with EXPECT because the ASSERT macros can only be used in
    // functions that return void. The default settings then let the calling test run on to its own
    // checks.
    static MissionsSettings Settings(const std::string& json) {
        auto settings = Platform::RecordSerializer::FromJson<MissionsSettings>(json);
        EXPECT_TRUE(settings) << json;
        return settings ? *settings : MissionsSettings();
    }
    // Builds a step with one choice per weight. Each choice holds a single level named after its
    // position, so a test can tell from the scene which choice was picked.
    static MissionsSequenceElementSettings Step(const std::vector<float>& weights) {
        MissionsSequenceElementSettings step;
        for (std::size_t i = 0; i < weights.size(); ++i) {
            MissionLevelSettings choice;
            choice.Weight = weights[i];
            choice.LevelsSettings.resize(1);
            choice.LevelsSettings[0].PredefinedScene = "choice_" + std::to_string(i);
            step.LevelsSettings.push_back(choice);
        }
        return step;
    }
};

TEST_F(MissionsSettingsTest, TaskListsHoldTheSingleKindsInValueOrderAndBudgetTasksAreTheRoomChanges) {
    using T = RenovationTaskType;
    struct Case {
        std::int32_t tasks;
        std::vector<T> list;
        bool budget;
    };
    // The numbers are sums of task bits. 1198 is 2 + 4 + 8 + 32 + 128 + 1024, which gives its six
    // tasks in rising order. 1200 is 16 + 32 + 128 + 1024 and so has wallpaper (16) in place of
    // paint (8). 1542 is 2 + 4 + 512 + 1024 and has none of the room changes, so it has no budget
    // task.
    const Case cases[] = {
        {1198, {T::Trash, T::Stains, T::Wall_Paint, T::Floor, T::Furniture, T::Unpacking}, true},
        {1200, {T::Wall_Wallpaper, T::Floor, T::Furniture, T::Unpacking}, true},
        {1542, {T::Trash, T::Stains, T::HiddenStuff, T::Unpacking}, false},
        {8, {T::Wall_Paint}, true},
        {64, {T::Sell_Furniture}, false},
        {0, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tasks);
        RenovationLevelSettings recipe;
        recipe.Tasks = static_cast<T>(c.tasks);
        EXPECT_EQ(recipe.GetLevelTaskList(), c.list);
        EXPECT_EQ(recipe.HasBudgetTask(), c.budget);
    }
    RenovationLevelSettings recipe;
    recipe.Tasks = T::Default;
    // The two checks together show that Default contains Trash and not Wall_Wallpaper: the pair
    // matches through Trash alone.
    EXPECT_TRUE(recipe.HasTask(T::Trash | T::Wall_Wallpaper)) << "one shared bit is enough";
    EXPECT_FALSE(recipe.HasTask(T::Wall_Wallpaper));
}

TEST_F(MissionsSettingsTest, TheLockConditionMatchesTheRelationsItsFlagsName) {
    struct Case {
        std::uint8_t flags;
        std::vector<std::int32_t> matching, failing;
    };
    // The flags add up: 1 is less, 2 is equal, 4 is greater, with the count on the left and 5 on
    // the right. So 3 means at most 5, and 5 means anything but 5. With no flag set the condition
    // matches every count listed, negative ones included.
    const Case cases[] = {
        {3, {0, 4, 5}, {6, 100}},
        {5, {4, 6, -1}, {5}},
        {2, {5}, {4, 6}},
        {0, {-7, 0, 5, 1000}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.flags));
        const MissionLockCondition condition(static_cast<CompareType>(c.flags), 5);
        for (const auto count : c.matching) EXPECT_TRUE(condition.IsMatch(count)) << count;
        for (const auto count : c.failing) EXPECT_FALSE(condition.IsMatch(count)) << count;
    }
    // Flag 4 with the value 2 asks for more than two completed missions, so 3 matches and 2 itself
    // doesn't.
    auto read = Platform::RecordSerializer::FromJson<MissionLockCondition>(R"({"_compareType": 4, "_completedMissions": 2})");
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->IsMatch(3));
    EXPECT_FALSE(read->IsMatch(2));
}

TEST_F(MissionsSettingsTest, TheWeightedPickTakesTheFirstChoiceWhoseRunningSumReachesTheDraw) {
    struct Case {
        const char* name;
        std::vector<float> weights;
        float r;
        std::string chosen;
    };
    // With weights {1, 3} and a draw of 2.5 the sum is 1 after the first choice, too little, and 4
    // after the second, which is picked. Reaching the draw exactly is enough, so 0 against 0
    // already stops at the first choice. With {1, 1} the sum ends at 2, never reaches 2.5, and the
    // first choice is the fallback.
    const Case cases[] = {
        {"all weights 0", {0, 0}, 0.0f, "choice_0"},
        {"a sum equal to the draw", {1, 0, 1}, 1.0f, "choice_0"},
        {"past the first", {1, 3}, 2.5f, "choice_1"},
        {"the very top", {1, 3}, 4.0f, "choice_1"},
        {"beyond the sum, as rounding may give", {1, 1}, 2.5f, "choice_0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The step is a temporary that lives until the end of this expression, so the picked
        // choice is read here and not kept by reference.
        EXPECT_EQ(Step(c.weights).PickWithWeight(c.r).LevelsSettings[0].PredefinedScene, c.chosen);
    }
    EXPECT_EQ(Step({0}).GetRandomLevelsSettingWithWeight().LevelsSettings[0].PredefinedScene, "choice_0") << "one choice, no draw";
    // The sum is 0 after choice_0 and 1 after choice_1, so a draw above 0 passes the first and
    // stops at the second. The loop repeats this because the draw is random.
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(Step({0, 1, 0}).GetRandomLevelsSettingWithWeight().LevelsSettings[0].PredefinedScene, "choice_1")
            << "draws above 0 fall on the only weighted choice";
    // A step without choices has nothing to fall back on, so it raises an error instead of
    // returning an empty choice.
    EXPECT_THROW((void)Step({}).GetRandomLevelsSettingWithWeight(), Platform::InvalidOperationException);
}

// Two room missions against three steps: the different lengths show that each index wraps by its
// own list. Each step has a single choice, so nothing is left to chance. The entry "empty" is
// there for the error test. "LevelsSettings" occurs at two depths, outside for the weighted
// choices and inside for the levels of one choice.
constexpr const char* RandomMissions = R"({"_defaultObject": "map_office", "_randomMissions": {
    "_activeMissionsLimit": 3,
    "_mapObjectMissions": [
        {"Id": "map_office_rnd_mission", "MapObjectId": "map_office", "Owner": 5,
         "RoomMissions": [{"NameKey": "n0", "DescriptionKey": "d0"}, {"NameKey": "n1", "DescriptionKey": "d1"}],
         "Rewards": [{"_rewardType": 6, "_id": "", "_value": 0}]},
        {"Id": "empty", "MapObjectId": "w0_house_1", "RoomMissions": []}],
    "_missionsSequence": [
        {"LevelsSettings": [{"Weight": 1, "LevelsSettings": [{"PredefinedScene": "step_0", "Tasks": 1206}]}]},
        {"LevelsSettings": [{"Weight": 1, "LevelsSettings": [{"PredefinedScene": "step_1"}]}]},
        {"LevelsSettings": [{"Weight": 1, "LevelsSettings": [{"PredefinedScene": "step_2"}]}]}]}})";

TEST_F(MissionsSettingsTest, ARandomTemplateTakesTheEntryTheRoomMissionAndTheStepByRemainder) {
    const auto settings = Settings(RandomMissions);
    struct Case {
        std::int32_t missionIndex, sequenceIndex;
        const char* nameKey;
        const char* scene;
    };
    // Each index is reduced by the length of its list. {1, 7} gives room mission 1 % 2 = 1 and
    // step 7 % 3 = 1, and {4, 2} gives room mission 4 % 2 = 0 and step 2. Indexes may therefore
    // grow past the lists, which then repeat from the start.
    const Case cases[] = {{0, 0, "n0", "step_0"}, {1, 7, "n1", "step_1"}, {4, 2, "n0", "step_2"}, {3, 3, "n1", "step_0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.missionIndex) + " " + std::to_string(c.sequenceIndex));
        const auto made = settings.RandomMissions().GetMissionSettings("map_office", c.missionIndex, c.sequenceIndex);
        EXPECT_EQ(made.missionType, MissionType::CompleteLevel);
        // The goal doesn't come from the document: it is to complete one level, with no source
        // named yet.
        EXPECT_EQ(made.goal.source, "");
        EXPECT_EQ(made.goal.value, 1);
        EXPECT_EQ(made.config.mapObjectId, "map_office");
        EXPECT_EQ(made.config.owner, CharacterType::Peter);
        EXPECT_EQ(made.config.nameKey, c.nameKey);
        EXPECT_EQ(made.config.levelSettings.PredefinedScene, c.scene);
        ASSERT_EQ(made.rewards.size(), 1u);
        // Compared as a whole with a reward built in code, which ties the stored type 6 to
        // EntityType::Mission.
        EXPECT_EQ(made.rewards[0], RewardSettings::Create(EntityType::Mission, "", 0));
    }
    EXPECT_EQ(settings.RandomMissions().MissionsByMapObjectId("map_office")->Id, "map_office_rnd_mission");
    // The plain lookup answers an unknown object with null, whereas GetMissionSettings raises an
    // error for the same id in the next test.
    EXPECT_EQ(settings.RandomMissions().MissionsByMapObjectId("w0_house_9"), nullptr);
    EXPECT_EQ(settings.RandomMissions().ActiveMissionsLimit(), 3);
}

TEST_F(MissionsSettingsTest, ConfigurationErrorsOfTheRandomMissionsAreRaisedErrors) {
    const auto settings = Settings(RandomMissions);
    EXPECT_THROW((void)settings.RandomMissions().GetMissionSettings("w0_house_9", 0, 0), Platform::InvalidOperationException)
        << "no entry";
    EXPECT_THROW((void)settings.RandomMissions().GetMissionSettings("w0_house_1", 0, 0), Platform::InvalidOperationException)
        << "no room missions";
    // Each document gets one stage further before it fails: no sequence at all, then a step
    // without choices, then a choice without levels. The first matters most, since a remainder by
    // a length of 0 is undefined in C++, so the error has to be raised before the division.
    const char* broken[] = {
        R"({"_randomMissions": {"_mapObjectMissions": [{"MapObjectId": "o", "RoomMissions": [{"NameKey": "n"}]}]}})",
        R"({"_randomMissions": {"_mapObjectMissions": [{"MapObjectId": "o", "RoomMissions": [{"NameKey": "n"}]}],
            "_missionsSequence": [{"LevelsSettings": []}]}})",
        R"({"_randomMissions": {"_mapObjectMissions": [{"MapObjectId": "o", "RoomMissions": [{"NameKey": "n"}]}],
            "_missionsSequence": [{"LevelsSettings": [{"Weight": 1, "LevelsSettings": []}]}]}})",
    };
    for (const auto* json : broken) {
        SCOPED_TRACE(json);
        EXPECT_THROW((void)Settings(json).RandomMissions().GetMissionSettings("o", 0, 0), Platform::InvalidOperationException);
    }
    // Two entries for one object are accepted when the settings are read. The error is raised by
    // the lookup, and it is a different type from the ones above.
    const auto twice = Settings(R"({"_randomMissions": {"_mapObjectMissions": [{"MapObjectId": "o"}, {"MapObjectId": "o"}]}})");
    EXPECT_THROW((void)twice.RandomMissions().MissionsByMapObjectId("o"), Platform::DuplicateKeyException);
}

TEST_F(MissionsSettingsTest, TheRandomMissionsAreReadAndWrittenUnderTheirStoredNames) {
    const auto settings = Settings(RandomMissions);
    const auto document = Platform::RecordSerializer::ToDocument(settings);
    const auto& random = document["_randomMissions"];
    EXPECT_EQ(random["_activeMissionsLimit"], 3);
    EXPECT_EQ(random["_mapObjectMissions"][0]["RoomMissions"][1]["DescriptionKey"], "d1");
    EXPECT_EQ(random["_mapObjectMissions"][0]["Owner"], 5);
    // The document gives no duration. Writing adds the member with its default of -1, so the
    // written form can hold more than was read.
    EXPECT_EQ(random["_mapObjectMissions"][0]["Duration"], -1.0);
    // Tasks are written back as the combined number, not as a list of names.
    EXPECT_EQ(random["_missionsSequence"][0]["LevelsSettings"][0]["LevelsSettings"][0]["Tasks"], 1206);
}

TEST_F(MissionsSettingsTest, TheSecondMigrationKeepsTheFirstMissionForTheOffice) {
    struct Case {
        const char* name;
        std::vector<std::string> objects;
        std::vector<std::string> active;
        std::vector<std::string> activeAfter;
    };
    // In the first case only the mission of w0_house_1 survives; it keeps its goal but moves to
    // map_office, and two active objects become one. The second case shows that the active list is
    // rewritten even without missions. In the third the mission still moves, but an empty active
    // list stays empty.
    const Case cases[] = {
        {"three missions", {"w0_house_1", "w0_house_2", "w0_house_3"}, {"w0_house_1", "w0_house_3"}, {"map_office"}},
        {"no mission", {}, {"w0_house_2"}, {"map_office"}},
        {"nothing active", {"w0_house_2"}, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MissionsData data;
        for (const auto& object : c.objects) {
            // The reference is used only within this pass, because the next emplace_back may move
            // the missions.
            auto& mission = data.Missions.emplace_back();
            mission.MissionType = MissionType::CompleteLevel;
            mission.Goal.source = "level_of_" + object;
            // Config is optional: emplace creates it and returns a reference, so the object id can
            // be set in the same statement.
            mission.Config.emplace().mapObjectId = object;
        }
        for (const auto& object : c.active) data.ActiveMapObjects.Add(object);
        MissionsHelper::MigrateFromDataV2(data);
        // Has to come before the checks below, as front() on an empty list is undefined.
        ASSERT_EQ(data.Missions.size(), c.objects.empty() ? 0u : 1u);
        if (!c.objects.empty()) {
            EXPECT_EQ(data.Missions.front().Goal.source, "level_of_" + c.objects.front());
            EXPECT_EQ(data.Missions.front().Config->mapObjectId, "map_office");
        }
        EXPECT_EQ(data.ActiveMapObjects.Items(), c.activeAfter);
    }
}

}  // namespace
