// The map missions handler over the save's record: the first mission of a new game, goals
// advanced by finished levels, completion and the next predefined mission.
#include "narrative/MissionsManager.h"

#include <gtest/gtest.h>

#include "platform/core/Errors.h"
#include "platform/data/RecordSerializer.h"
#include "support/FrameLoopFixture.h"

namespace {

using Game::MissionType;

// The default settings for this fixture. Both missions belong to house_1, which is also the
// default object. The first goal asks for one report of type 1, the second for two of type 2. Both
// sources are empty, and the tests expect the mission's own PredefinedScene there once it is
// stored.
constexpr const char* Missions = R"({
    "_defaultObject": "house_1", "_mapObjectMissionsCount": 2,
    "_predefinedMissions": [
        {"missionType": 1, "goal": {"source": "", "value": 1},
         "config": {"mapObjectId": "house_1", "levelSettings": {"PredefinedScene": "Level_1"}}},
        {"missionType": 2, "goal": {"source": "", "value": 2},
         "config": {"mapObjectId": "house_1", "levelSettings": {"PredefinedScene": "Level_2"}}}
    ]})";

class MissionsManagerTest : public TestSupport::FrameLoopTest {
protected:
    // The handler is added to an empty record, so each test starts with the first predefined
    // mission already stored in _data. A test that wants other settings calls Deinit before it
    // adds a handler again.
    void SetUp() override {
        FrameLoopTest::SetUp();
        auto settings = Platform::RecordSerializer::FromJson<Game::MissionsSettings>(Missions);
        ASSERT_TRUE(settings);
        _settings = *settings;
        _manager.AddGlobalMissionsHandler(_data, _settings);
    }
    // Goes from the active mission to its config and then to the scene. Either lookup may give
    // null, and both end as "none".
    std::string ActiveScene() const {
        const auto* mission = _manager.GetDefaultMapObjectActiveMission();
        const auto* config = mission ? _manager.GetMapObjectMissionConfig(*mission) : nullptr;
        return config ? config->levelSettings.PredefinedScene : "none";
    }

    // The manager writes its progress into this record. Record and settings are declared ahead of
    // the manager, so they are destroyed after it.
    Game::MissionsData _data;
    Game::MissionsSettings _settings;
    Game::MissionsManager _manager;
};

TEST_F(MissionsManagerTest, ANewGameStartsWithTheFirstPredefinedMissionActiveAndNotNew) {
    ASSERT_EQ(_data.Missions.size(), 1u);
    EXPECT_FALSE(_data.Missions[0].IsNew);
    EXPECT_EQ(_data.Missions[0].Goal.source, "Level_1") << "the goal counts its own level";
    EXPECT_EQ(ActiveScene(), "Level_1");
    EXPECT_EQ(_settings.GetMissionIndexBySceneName("Level_2"), 1);
    EXPECT_EQ(_settings.GetMissionIndexBySceneName("Level_9"), -1);
    // SetUp has added the handler already, and a second add without a Deinit between is refused.
    EXPECT_THROW(_manager.AddGlobalMissionsHandler(_data, _settings), Platform::InvalidOperationException);
}

TEST_F(MissionsManagerTest, GoalsAdvanceOnlyForTheirTypeAndLevelAndACompletionUnlocksTheNextMission) {
    int completions = 0;
    auto heard = _manager.MissionCompleted().Subscribe([&] { ++completions; });
    // Each report misses in one respect: here the level matches and the type does not, on the next
    // line the reverse.
    _manager.CompleteMissionGoal(MissionType::CompleteSortingLevel, "Level_1", 1);
    _manager.CompleteMissionGoal(MissionType::CompleteLevel, "Level_9", 1);
    EXPECT_EQ(_manager.CompletedMissionsCount(), 0) << "another type or another level";

    _manager.CompleteMissionGoal(MissionType::CompleteLevel, "Level_1", 1);
    EXPECT_EQ(_manager.CompletedMissionsCount(), 1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(_data.CompletedMissionsCountForObject.at("house_1"), 1);
    EXPECT_EQ(ActiveScene(), "Level_2");

    _manager.CompleteMissionGoal(MissionType::CompleteSortingLevel, "Level_2", 1);
    // The goal's value counts down: it starts at 2 and a report of 1 leaves 1. Index 0 is the
    // second mission by now, because the completed one has left the list.
    EXPECT_EQ(_data.Missions.at(0).Goal.value, 1) << "two levels to go, one done";
    _manager.CompleteMissionGoal(MissionType::CompleteSortingLevel, "", 1);
    EXPECT_EQ(_manager.CompletedMissionsCount(), 2) << "an empty source counts for every mission of the type";
    EXPECT_EQ(ActiveScene(), "none") << "the predefined missions are used up";
    // Two completions equal _mapObjectMissionsCount, so the count alone would have completed
    // house_1.
    EXPECT_FALSE(_data.CompletedMapObjects.Contains("house_1")) << "the default object is never completed";
}

TEST_F(MissionsManagerTest, ARebuildOverTheSameRecordResumesItsMissionsAndDeinitDropsTheHandler) {
    _manager.CompleteMissionGoal(MissionType::CompleteLevel, "Level_1", 1);
    // Deinit leaves _data as it is: the manager answers null and 0 while the record keeps its
    // count of 1 and the second mission.
    _manager.Deinit();
    EXPECT_EQ(_manager.GetDefaultMapObjectActiveMission(), nullptr);
    EXPECT_EQ(_manager.CompletedMissionsCount(), 0);
    _manager.AddGlobalMissionsHandler(_data, _settings);
    EXPECT_EQ(_manager.CompletedMissionsCount(), 1);
    EXPECT_EQ(_data.Missions.size(), 1u) << "no first mission again";
    EXPECT_EQ(ActiveScene(), "Level_2");
}

}  // namespace

namespace {

TEST_F(MissionsManagerTest, AnotherMapObjectIsCompletedByItsMissionsCountAndAskedThroughTheManager) {
    _manager.Deinit();
    EXPECT_FALSE(_manager.IsMapObjectCompleted("house_2")) << "no handler, no completed object";
    // Both missions belong to house_2 while the default object stays house_1, so here the count of
    // 2 applies.
    auto settings = Platform::RecordSerializer::FromJson<Game::MissionsSettings>(R"({
        "_defaultObject": "house_1", "_mapObjectMissionsCount": 2,
        "_predefinedMissions": [
            {"missionType": 1, "goal": {"source": "", "value": 1},
             "config": {"mapObjectId": "house_2", "levelSettings": {"PredefinedScene": "Level_1"}}},
            {"missionType": 1, "goal": {"source": "", "value": 1},
             "config": {"mapObjectId": "house_2", "levelSettings": {"PredefinedScene": "Level_2"}}}]})");
    ASSERT_TRUE(settings);
    _settings = *settings;
    // SetUp's handler stored a first mission in the record, so it is emptied before the new
    // handler reads it.
    _data = Game::MissionsData();
    _manager.AddGlobalMissionsHandler(_data, _settings);
    _manager.CompleteMissionGoal(MissionType::CompleteLevel, "Level_1", 1);
    EXPECT_FALSE(_manager.IsMapObjectCompleted("house_2")) << "one mission of two";
    _manager.CompleteMissionGoal(MissionType::CompleteLevel, "Level_2", 1);
    EXPECT_TRUE(_manager.IsMapObjectCompleted("house_2"));
    EXPECT_TRUE(_data.CompletedMapObjects.Contains("house_2"));
    EXPECT_FALSE(_manager.IsMapObjectCompleted("house_1"));
}

}  // namespace
