// The map missions handler over the save's record: the first mission of a new game, predefined
// missions unlocked by their mission rewards, random missions for the default object once they
// are used up, goals, completion of map objects, the migration's replayed unlocks, and the
// missions' icons and short descriptions.
#include "narrative/missions/GlobalMissionsHandler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/AppHost.h"
#include "app/CommonAppHostBuilder.h"
#include "app/ioc/ServiceFluentDescriptorExtensions.h"
#include "economy/EconomyLinks.h"
#include "economy/EconomyTestSupport.h"
#include "map/MapObjectsController.h"
#include "narrative/missions/MissionsLink.h"
#include "narrative/missions/MissionsManager.h"
#include "platform/core/Errors.h"
#include "platform/data/RecordSerializer.h"
#include "platform/storage/Resources.h"
#include "state/MapSettings.h"
#include "state/MissionsHelper.h"
#include "state/ProductsSettings.h"
#include "state/RenovationMapData.h"
#include "support/FrameLoopFixture.h"

namespace {

using Game::CharacterType;
using Game::GlobalMissionsHandler;
using Game::Mission;
using Game::MissionType;
using Journal = std::vector<std::string>;

// Both predefined missions and the random recipe of map_office carry one reward, through which the
// next mission is unlocked; the recipe of w0_house_3 has none. The random missions take their
// scenes from _missionsSequence in turn. Its third entry names a GenerationTemplate instead of a
// scene, so a scene has to be drawn for it.
constexpr const char* Settings = R"({
    "_defaultObject": "map_office", "_mapObjectMissionsCount": 3,
    "_predefinedMissions": [
        {"missionType": 1, "goal": {"source": "", "value": 1}, "rewards": [{"_rewardType": 6, "_id": "", "_value": 0}],
         "config": {"mapObjectId": "map_office", "nameKey": "p0", "levelSettings": {"PredefinedScene": "lvl_a"}}},
        {"missionType": 1, "goal": {"source": "", "value": 1}, "rewards": [{"_rewardType": 6, "_id": "", "_value": 0}],
         "config": {"mapObjectId": "map_office", "nameKey": "p1", "levelSettings": {"PredefinedScene": "lvl_b"}}}],
    "_randomMissions": {"_activeMissionsLimit": 3,
        "_mapObjectMissions": [
            {"Id": "map_office_rnd_mission", "MapObjectId": "map_office",
             "RoomMissions": [{"NameKey": "room_0"}, {"NameKey": "room_1"}],
             "Rewards": [{"_rewardType": 6, "_id": "", "_value": 0}]},
            {"Id": "w0_house_3_rnd_mission", "MapObjectId": "w0_house_3", "Owner": 7, "RoomMissions": [{"NameKey": "house_room"}]}],
        "_missionsSequence": [
            {"LevelsSettings": [{"Weight": 1, "LevelsSettings": [{"PredefinedScene": "seq_0"}]}]},
            {"LevelsSettings": [{"Weight": 1, "LevelsSettings": [{"PredefinedScene": "seq_1"}]}]},
            {"LevelsSettings": [{"Weight": 1, "LevelsSettings": [{"GenerationTemplate": 7}]}]}]}})";

class GlobalMissionsHandlerTest : public TestSupport::FrameLoopTest {
protected:
    // Adds no handler, so that a test can fill the record first and then call Build.
    void SetUp() override {
        FrameLoopTest::SetUp();
        auto settings = Platform::RecordSerializer::FromJson<Game::MissionsSettings>(Settings);
        ASSERT_TRUE(settings);
        _settings = *settings;
        // A mission reward unlocks through the economy's missions link, as in the game.
        Game::EconomyLinks::Install({.Missions = std::make_shared<Game::MissionsLink>(_manager)});
    }
    // The links are installed statically, so they are reset here; the handler goes before them.
    void TearDown() override {
        _manager->Deinit();
        Game::EconomyLinks::Reset();
        FrameLoopTest::TearDown();
    }
    // May be called again over the same record, as after a restart: Deinit drops an earlier
    // handler, and the old subscriptions and the journal are cleared. The subscriptions are made
    // after the handler is added, so nothing raised while it starts is heard.
    GlobalMissionsHandler& Build() {
        _manager->Deinit();
        _manager->AddGlobalMissionsHandler(_data, _settings);
        auto& handler = *_manager->GetGlobalMissionsHandler();
        _events.clear();
        _heard.clear();
        _events.push_back(handler.MissionAdded().Subscribe(
            [this](Game::MissionsHandler&, const Mission& m) { _heard.push_back("added " + m.Goal.source); }));
        // Notes the state at the moment of the event: the unlocks still waiting for a sync, and
        // the count, in which this mission is already included.
        _events.push_back(handler.MissionCompleted().Subscribe([this](Game::MissionsHandler& h, const Mission& m) {
            _heard.push_back("completed " + m.Goal.source + " pending " + std::to_string(Handler().UnlockedMissions().size()) +
                             " count " + std::to_string(h.CompletedMissionsCount()));
        }));
        return handler;
    }
    GlobalMissionsHandler& Handler() { return *_manager->GetGlobalMissionsHandler(); }
    void Finish(const std::string& level) { _manager->CompleteMissionGoal(MissionType::CompleteLevel, level, 1); }
    std::string DefaultScene() {
        const auto* mission = Handler().GetDefaultMapObjectActiveMission();
        return mission ? mission->Goal.source : "none";
    }
    // Builds a mission as a save would hold it: one level to finish, new until viewed, and no
    // rewards, so its completion unlocks nothing.
    static Mission StoredMission(const std::string& object, const std::string& level, MissionType type = MissionType::CompleteLevel) {
        Mission mission;
        mission.MissionType = type;
        mission.Goal = {level, 1};
        auto& config = mission.Config.emplace();
        config.mapObjectId = object;
        config.levelSettings.PredefinedScene = level;
        return mission;
    }

    Game::MissionsData _data;
    Game::MissionsSettings _settings;
    std::shared_ptr<Game::MissionsManager> _manager = std::make_shared<Game::MissionsManager>();
    std::vector<Platform::Subscription> _events;
    Journal _heard;
};

TEST_F(GlobalMissionsHandlerTest, TheRoadThroughThePredefinedMissionsIntoTheRandomOnes) {
    auto& handler = Build();
    ASSERT_EQ(_data.Missions.size(), 1u);
    EXPECT_FALSE(_data.Missions.front().IsNew) << "the first mission of a new game is not new";
    EXPECT_EQ(DefaultScene(), "lvl_a") << "and active at once";
    EXPECT_EQ(handler.GetNewMissionsCount(), 0);

    // Completing P0 runs its reward, which unlocks P1. An unlock has two stages: the mission is
    // stored in the record at once, but it becomes active, and is announced, when
    // SyncUnlockedMissions runs.
    Finish("lvl_a");
    EXPECT_EQ(handler.CompletedMissionsCount(), 1);
    EXPECT_EQ(_heard, (Journal{"completed lvl_a pending 0 count 1"})) << "the event comes before the rewards";
    ASSERT_EQ(_data.Missions.size(), 1u) << "P0 left the record, P1 is stored";
    EXPECT_EQ(_data.Missions.front().Goal.source, "lvl_b");
    ASSERT_EQ(handler.UnlockedMissions().size(), 1u);
    EXPECT_EQ(DefaultScene(), "none") << "P1 waits for the sync";

    handler.SyncUnlockedMissions();
    EXPECT_EQ(_heard.back(), "added lvl_b");
    EXPECT_EQ(DefaultScene(), "lvl_b");
    EXPECT_EQ(handler.GetNewMissionsCount(), 1);
    EXPECT_TRUE(handler.UnlockedMissions().empty());
    EXPECT_FALSE(handler.IsPredefinedMissionsCompleted());

    // The second completion uses up the two predefined missions, so the reward of P1 unlocks a
    // random mission from the sequence.
    Finish("lvl_b");
    handler.SyncUnlockedMissions();
    EXPECT_TRUE(handler.IsPredefinedMissionsCompleted());
    const auto* random = handler.GetDefaultMapObjectActiveMission();
    ASSERT_NE(random, nullptr);
    EXPECT_EQ(random->Goal.source, "seq_0");
    // The name comes from the recipe's RoomMissions, the first one for the first random mission.
    // The index already points at the next entry of the sequence.
    EXPECT_EQ(random->Config->nameKey, "room_0");
    EXPECT_EQ(_data.RandomSequenceMissionIndex, 1);

    Finish("seq_0");
    handler.SyncUnlockedMissions();
    ASSERT_NE(handler.GetDefaultMapObjectActiveMission(), nullptr);
    EXPECT_EQ(handler.GetDefaultMapObjectActiveMission()->Config->nameKey, "room_1");
    EXPECT_EQ(DefaultScene(), "seq_1");
    EXPECT_EQ(_data.RandomSequenceMissionIndex, 2);
    // Three is _mapObjectMissionsCount, at which another object would be complete. The default
    // object has no such limit and reports -1.
    EXPECT_EQ(_data.GetCompletedMissionsCount("map_office"), 3);
    EXPECT_FALSE(handler.IsMapObjectCompleted("map_office")) << "the default object never completes";
    EXPECT_EQ(handler.GetMapObjectMissionsCount("map_office"), -1);
    EXPECT_EQ(handler.GetMapObjectMissionsCount("w0_house_3"), 3);
}

TEST_F(GlobalMissionsHandlerTest, OnlyAnEmptyIdUnlocksAndOnlyAnActiveMissionIsTheDefaultObjectsMission) {
    // As many completions as predefined missions, so the unlocks below give random ones.
    _data.CompletedMissionsCount = 2;
    _data.CompletedMissionsCountForObject["map_office"] = 2;
    auto& handler = Build();
    EXPECT_TRUE(_data.Missions.empty()) << "past the first mission, nothing is added by itself";

    handler.TryUnlockMission("x");
    EXPECT_TRUE(_data.Missions.empty());
    handler.TryUnlockMission("");
    // The second unlock is accepted because the first, not yet synced, is not the object's current
    // mission. They take seq_0 and seq_1, which moves the index to 2.
    handler.TryUnlockMission("");
    ASSERT_EQ(handler.UnlockedMissions().size(), 2u) << "neither is active yet";
    EXPECT_EQ(_data.RandomSequenceMissionIndex, 2);

    handler.SyncUnlockedMissions();
    ASSERT_EQ(handler.GetActiveMissions(MissionType::CompleteLevel)->size(), 2u);
    EXPECT_EQ(DefaultScene(), "seq_0") << "the first is the object's mission, the second active by type only";
    // A map object has one current mission. Both missions share map_office, so the list by object
    // holds one and the list by type two.
    EXPECT_EQ(handler.GetMapActiveMissions().size(), 1u);

    handler.TryUnlockMission("");
    EXPECT_TRUE(handler.UnlockedMissions().empty()) << "the default object has a current mission";

    // A report with an empty source advances every active mission of the type.
    _manager->CompleteMissionGoal(MissionType::CompleteLevel, "", 1);
    // The count started at 2 and both active missions complete. What their rewards unlock is not
    // active before a sync, hence the empty list below.
    EXPECT_EQ(handler.CompletedMissionsCount(), 4);
    EXPECT_EQ(handler.GetActiveMissions(MissionType::CompleteLevel)->size(), 0u);
}

TEST_F(GlobalMissionsHandlerTest, OneReportCompletesEveryMissionOfItsSourceInListOrder) {
    auto& handler = Build();
    // Nothing is completed yet, so the unlock takes the predefined mission of index 0 again.
    // Unlike a random unlock, it is not held back by the object's current mission.
    handler.TryUnlockMission("");  // the first predefined mission once more: the same level
    handler.SyncUnlockedMissions();
    _heard.clear();
    Finish("lvl_a");
    // The first completion finds no unlock pending; its reward then unlocks lvl_b, which the
    // second completion sees as pending 1.
    EXPECT_EQ(_heard, (Journal{"completed lvl_a pending 0 count 1", "completed lvl_a pending 1 count 2"}))
        << "the first one's reward unlocked before the second completed";
    handler.SyncUnlockedMissions();
    Journal pending;
    for (const auto& mission : _data.Missions) pending.push_back(mission.Goal.source);
    // At one completion the reward takes the predefined mission of index 1; at two the predefined
    // ones are used up and it takes seq_0.
    EXPECT_EQ(pending, (Journal{"lvl_b", "seq_0"})) << "two rewards, two unlocks";
}

TEST_F(GlobalMissionsHandlerTest, AnotherObjectCompletesAtItsThirdMissionAndRecordsItsBuilding) {
    // The map's model reads the clock of the host.
    auto builder = Vornis::AppHost::CreateDefault();
    // The clock has to be bound before the host is built, and the host attached before the map is
    // made.
    Vornis::Ioc::ServiceFluentDescriptorExtensions::CreateService(builder->ServiceContainer())
        .SetImplementationInstance(std::static_pointer_cast<Wendax::Timing::IDateTimeService>(std::make_shared<EconomyTests::FakeClock>()))
        .ExclusivelyBindTo<Wendax::Timing::IDateTimeService>()
        .AsSingleton();
    auto host = builder->Build();
    Vornis::AppHost::AttachAppHost(host);
    Game::RenovationMapData mapData;
    Game::MapSettings mapSettings;
    Game::ProductsSettings products;
    Game::MapObjectsController map(mapData, mapSettings, products);
    // Replaces the manager of SetUp by one that can reach the map, where the finished building
    // gets recorded.
    _manager = std::make_shared<Game::MissionsManager>([&map] { return &map; });
    // With missions already in the record, Build adds no first mission, although the completed
    // count is 0.
    for (const char* level : {"h_1", "h_2", "h_3"}) _data.Missions.push_back(StoredMission("w0_house_3", level));
    _data.ActiveMapObjects.Add("w0_house_3");
    auto& handler = Build();
    EXPECT_EQ(handler.GetMapObjectActiveMission("w0_house_3")->Goal.source, "h_1");
    EXPECT_EQ(handler.GetActiveMissions(MissionType::CompleteLevel)->size(), 3u) << "every stored mission is active";

    Finish("h_1");
    EXPECT_EQ(handler.GetMapObjectActiveMission("w0_house_3"), nullptr) << "the object's entry goes with its mission";
    // h_2 is not the object's current mission, but it is active by type, so the report still
    // reaches it.
    Finish("h_2");
    EXPECT_FALSE(handler.IsMapObjectCompleted("w0_house_3"));
    EXPECT_TRUE(mapData.DeferredStateChangedBuildings.empty());
    Finish("h_3");
    EXPECT_TRUE(handler.IsMapObjectCompleted("w0_house_3"));
    EXPECT_FALSE(_data.ActiveMapObjects.Contains("w0_house_3"));
    ASSERT_EQ(mapData.DeferredStateChangedBuildings.size(), 1u) << "shown by the map later";
    EXPECT_EQ(mapData.DeferredStateChangedBuildings[0].Id, "w0_house_3");
    EXPECT_EQ(handler.GetMapObjectCompletedMissionsCount("w0_house_3"), 3);
    // The manager's lambda refers to the local map, so the handler is dropped before the map is
    // disposed. The host, whose clock the map reads, goes last.
    _manager->Deinit();
    map.Dispose();
    Vornis::AppHost::ResetForTests();
}

TEST_F(GlobalMissionsHandlerTest, RandomMissionsOfAnotherObjectStartOnlyAfterThePredefinedOnes) {
    auto& handler = Build();
    handler.TryUnlockNextMapObjectMission("w0_house_3");
    EXPECT_TRUE(handler.UnlockedMissions().empty());
    // The handler takes the count from the record when asked, so the change works without a new
    // Build.
    _data.CompletedMissionsCount = 2;
    handler.TryUnlockNextMapObjectMission("w0_house_3");
    ASSERT_EQ(handler.UnlockedMissions().size(), 1u);
    const auto& mission = *handler.UnlockedMissions().front();
    EXPECT_EQ(mission.Config->owner, CharacterType::Bruce);
    EXPECT_EQ(mission.Config->nameKey, "house_room");
    EXPECT_TRUE(_data.ActiveMapObjects.Contains("w0_house_3"));
    // The sequence is shared between objects: this mission for a house moves the same index as
    // those for the default object.
    EXPECT_EQ(_data.RandomSequenceMissionIndex, 1);
}

TEST_F(GlobalMissionsHandlerTest, MissionsFromOneRecipeWithoutASceneGetTheSameDrawnScene) {
    Platform::Resources::RegisterText("RenovationProjects",
                                      R"({"Projects":[{"Type":7,"Scenes":["bedroom_s_01","bedroom_s_02","bedroom_s_03"]}]})");
    _data.CompletedMissionsCount = 2;
    // Index 2 is the entry without a scene. Its GenerationTemplate 7 matches the project of Type
    // 7, whose three scenes are the ones to draw from.
    _data.RandomSequenceMissionIndex = 2;
    auto& handler = Build();
    handler.TryUnlockMission("");
    // Sets the index back, so that the second unlock meets the same recipe.
    _data.RandomSequenceMissionIndex = 2;
    handler.TryUnlockMission("");  // no sync between: the default object has no current mission
    ASSERT_EQ(handler.UnlockedMissions().size(), 2u);
    const auto& first = handler.UnlockedMissions()[0]->Goal.source;
    // Which of the three scenes is drawn is left open, so the test checks their common start and
    // then that both missions agree.
    EXPECT_EQ(first.rfind("bedroom_s_0", 0), 0u) << first;
    EXPECT_EQ(handler.UnlockedMissions()[1]->Goal.source, first);
    EXPECT_TRUE(_settings.RandomMissions().MissionsSequence()[2].LevelsSettings[0].LevelsSettings[0].PredefinedScene.empty())
        << "the drawn scene is not written into the stored settings";
}

TEST_F(GlobalMissionsHandlerTest, TheFirstMigrationsWithdrawnMissionIsReplacedByAnUnlock) {
    // Two missions in the old format, of which the migration withdraws the first, for w0_house_5,
    // and carries over the second, for map_office.
    Game::MissionData old;
    old.Settings.MapObjectId = "w0_house_5";
    old.Settings.LevelsSettings.resize(1);
    old.Settings.LevelsSettings[0].PredefinedScene = "gone";
    Game::MissionData kept = old;
    kept.Settings.MapObjectId = "map_office";
    kept.Settings.LevelsSettings[0].PredefinedScene = "lvl_a";
    _data.MissionsOld = {old, kept};
    _data.ActiveMapObjects.Add("w0_house_5");
    _data.CompletedMissionsCount = 1;
    // The migration runs before a handler exists, so it leaves a static count of replaced
    // missions, which the next Build turns into unlocks and sets to 0.
    Game::MissionsHelper::MigrateFromDataV1(_data);
    EXPECT_EQ(Game::MissionsHelper::ReplacedMissionsCount(), 1);

    auto& handler = Build();
    EXPECT_EQ(Game::MissionsHelper::ReplacedMissionsCount(), 0);
    EXPECT_EQ(DefaultScene(), "lvl_a");
    ASSERT_EQ(handler.UnlockedMissions().size(), 1u) << "one unlock in place of the withdrawn mission";
    // One completed mission in the record makes index 1 the next predefined mission.
    EXPECT_EQ(handler.UnlockedMissions().front()->Goal.source, "lvl_b");
    EXPECT_FALSE(_data.ActiveMapObjects.Contains("w0_house_5"));
    Build();
    EXPECT_TRUE(Handler().UnlockedMissions().empty()) << "replayed once";
}

TEST_F(GlobalMissionsHandlerTest, AMissionShowsItsOwnerForALevelAndItsTypeOtherwise) {
    Platform::Resources::RegisterText("CharactersLibrary", R"({"_characterDescriptors": [
        {"type": 2, "avatar": "avatar_sarah", "nameKey": "name_sarah"}]})");
    Platform::Resources::RegisterText("MissionsViewLibrary", R"({"_missionViewDescriptors": [
        {"missionType": 1, "icon": "icon_level", "shortDescription": "short_level"},
        {"missionType": 2, "icon": "icon_sorting", "shortDescription": "short_sorting"}]})");
    struct Case {
        const char* name;
        MissionType type;
        CharacterType owner;
        bool config;
        const char* icon;
        const char* description;
    };
    // The character is shown when the type is CompleteLevel and the owner is not None; for
    // sorting, or without an owner, the type's own descriptor decides. The last case, of type None
    // and without a config, gives empty strings.
    const Case cases[] = {
        {"a level given by a character", MissionType::CompleteLevel, CharacterType::Sarah, true, "avatar_sarah", "name_sarah"},
        {"a level of nobody", MissionType::CompleteLevel, CharacterType::None, true, "icon_level", "short_level"},
        {"sorting, even with an owner", MissionType::CompleteSortingLevel, CharacterType::Sarah, true, "icon_sorting", "short_sorting"},
        {"no map-object mission", MissionType::None, CharacterType::Sarah, false, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto mission = StoredMission("map_office", "l", c.type);
        mission.Config->owner = c.owner;
        if (!c.config) mission.Config.reset();
        EXPECT_EQ(_manager->GetMissionIcon(mission), c.icon);
        EXPECT_EQ(_manager->GetMissionShortDescription(mission), c.description);
    }
    auto unknown = StoredMission("map_office", "l");
    // Noah has no descriptor above; unlike the case of type None, this throws instead of giving an
    // empty string.
    unknown.Config->owner = CharacterType::Noah;
    EXPECT_THROW((void)_manager->GetMissionIcon(unknown), Platform::KeyNotFoundException) << "a character the library lacks";
}

TEST_F(GlobalMissionsHandlerTest, ViewingANewMissionClearsItOnceAndBadStoredMissionsAreRefused) {
    auto stored = StoredMission("map_office", "lvl_a");
    _data.Missions.push_back(stored);
    auto odd = StoredMission("map_office", "odd");
    // The record may hold a type the handler does not know. Such a mission is kept out of the
    // active ones without an error, while AddMission below throws for one.
    odd.MissionType = static_cast<MissionType>(9);
    _data.Missions.push_back(odd);
    auto& handler = Build();
    EXPECT_EQ(handler.GetNewMissionsCount(), 1) << "the mission of an unknown type stays inactive";
    int changes = 0;
    auto heard = handler.MissionStateChanged().Subscribe([&](Game::MissionsHandler&, const Mission&) { ++changes; });
    const auto& mission = *handler.GetDefaultMapObjectActiveMission();
    // The first view clears the new mark and raises the change; the second finds nothing to clear.
    _manager->ViewMission(mission);
    _manager->ViewMission(mission);
    EXPECT_EQ(changes, 1) << "a mission that is not new raises nothing";
    EXPECT_EQ(handler.GetNewMissionsCount(), 0);

    Game::MissionSettingsNew unknownType;
    unknownType.missionType = static_cast<MissionType>(3);
    EXPECT_THROW((void)handler.AddMission(unknownType), Platform::ArgumentOutOfRangeException);
    EXPECT_THROW(_manager->AddGlobalMissionsHandler(_data, _settings), Platform::DuplicateKeyException) << "one handler per kind";
    EXPECT_EQ(_manager->GetHandler<Game::GlobalMissionsHandler>(Game::MissionsHandlerType::GlobalMissionsHandler), &handler);
    _manager->Deinit();
    // Without a handler the lookup throws; it does not return null.
    EXPECT_THROW((void)_manager->GetHandler<Game::GlobalMissionsHandler>(Game::MissionsHandlerType::GlobalMissionsHandler),
                 Platform::KeyNotFoundException);
}

TEST_F(GlobalMissionsHandlerTest, ANewGameWithoutPredefinedMissionsIsAConfigurationError) {
    // An empty record asks for the first predefined mission, and with the list cleared there is
    // none to store.
    _settings._predefinedMissions.clear();
    EXPECT_THROW(_manager->AddGlobalMissionsHandler(_data, _settings), Platform::InvalidOperationException);
}

}  // namespace
