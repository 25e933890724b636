// The map scene's root: opening the map over the model, the camera's first view, the closest
// unlocked search over the stored neighbours, focus moves, the model's later changes, the
// authoring sweeps, the shadow distance and the house skins.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "map/InputsHelper.h"
#include "map/MapSceneTestSupport.h"
#include "map/MapTestSupport.h"
#include "platform/physics/Collider.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"
#include "platform/ui/EventSystem.h"

namespace {

using Game::MapBuildingStateType;
using Game::MapObjectStateType;
using Game::MapObjectType;
using Platform::Vector2;
using Platform::Vector3;

/// The queue's requests, as "<name> <target> <priority>".
class Actions final : public Game::IActionsScheduler {
public:
    // The location is added as a last word, so a request for c22 reads
    // "IngameChangeObjectStateAction c22 32 Map". The comparison is an exact one: anything but Map
    // alone is written as "elsewhere".
    void AddAction(Game::IngameActionRequest action) override {
        requests.push_back(action.Name + " " + action.TargetId + " " + std::to_string(action.Priority) +
                           (action.Locations == Game::IngameLocationType::Map ? " Map" : " elsewhere"));
    }
    void SetLocation(Game::IngameLocationType) override {}
    // Fixed answers: the player is on the map and no story action is active, so neither holds back
    // a request in these tests.
    Game::IngameLocationType CurrentLocation() const override { return Game::IngameLocationType::Map; }
    bool IsNarrativeActionActive() const override { return false; }
    // Drops the callback and returns an empty subscription, so listeners are never told of a
    // change.
    Platform::Subscription SubscribeActiveActionChanged(std::function<void()>) override { return {}; }
    void Deinit() override {}

    std::vector<std::string> requests;
};

/// Cells cRC of 12 units at x = 12 (R - 1), z = 12 (C - 1), their ground slabs from y -1 to 0;
/// the house h (the office) in c11, the house g in c33, the simple house s in c22, an isolated
/// cell "far" and a cell "outsider" the settings do not list. The rig looks straight down, so
/// the rig plane's (x, y) is the world's (x, z).
class RenovationMapTest : public MapTests::MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        // "outsider" is missing from the object list although the scene has such a cell. The house
        // scenes are named differently from the house ids, which shows where the code looks
        // something up by scene rather than by id.
        _map = MapBlock(R"({"_mapScene": "TestMap", "_defaultBuilding": "h", "_isOutZoomEnabled": false,
            "_objects": ["c11", "c12", "c13", "c21", "c22", "c23", "c31", "c32", "c33", "far", "h", "g", "s"],
            "_houses": [{"id": "h", "houseScene": "office"}, {"id": "g", "houseScene": "g_scene"}]})");
        actions = std::make_shared<Actions>();
        // Installed before any test builds the model, so that the map finds this queue when it
        // opens.
        Game::GameFlowLinks::Install({.Missions = _missions, .Actions = actions});
        Platform::GameObject::Create("EventSystem").AddComponent<Platform::EventSystem>();
    }
    void TearDown() override {
        // The scene goes before the base fixture is torn down. A test that destroys the root
        // itself must set it to null, or it would be destroyed a second time here.
        if (root) Platform::Object::DestroyImmediate(root);
        MapTest::TearDown();
    }

    Game::MapObject& Cell(Platform::GameObject& city, const std::string& id, Vector3 at) {
        auto& cell = MapSceneTests::MakeMapObject(city, id, MapObjectType::Cell, at);
        auto& ground = cell.GetGameObject().CreateChild("Ground").CreateChild("City_Ground");
        // Half a unit down with a height of 1, which puts the top of the slab at 0. At 12 units
        // wide and 12 apart, neighbouring slabs meet edge to edge: c11 spans x -6 to 6 and c21
        // spans 6 to 18.
        ground.GetTransform().SetLocalPosition({0, -0.5f, 0});
        ground.GetTransform().SetLocalScale({12, 1, 12});
        ground.AddComponent<Platform::MeshFilter>().SetSharedMesh(Platform::Mesh::BuiltIn("Cube"));
        ground.AddComponent<Platform::MeshRenderer>();
        return cell;
    }

    /// The scene as described above; the neighbours collected and the parents set.
    Game::RenovationMap& MakeMap() {
        root = &Platform::GameObject::Create("Map");
        // The rectangle covers just the grid: three cells of 12 starting at -6 end at 30, which is
        // -6 plus 36. The cells "far" and "outsider" lie beyond it.
        rig = MapSceneTests::MakeRig(*root, Platform::Rect(-6, -6, 36, 36), {90, 0, 0});
        auto& city = root->CreateChild("City");
        // The row gives x and the column gives z, so c23 stands at (12, 0, 24).
        for (int r = 1; r <= 3; ++r)
            for (int c = 1; c <= 3; ++c) Cell(city, "c" + std::to_string(r) + std::to_string(c), {12.0f * (r - 1), 0, 12.0f * (c - 1)});
        // Off every row and column of the grid, so that no sweep meets them.
        Cell(city, "far", {100, 0, 100});
        outsider = &Cell(city, "outsider", {-100, 0, -100});
        // The houses are children of their cells, which is what the parent sweep picks up. Their
        // offsets are local and keep them away from the cell's centre.
        house = &MapSceneTests::MakeHouse(*city.Find("c11"), "h", {1, 0, 2});
        other = &MapSceneTests::MakeHouse(*city.Find("c33"), "g", {-1, 0, -2});
        simple = &MapSceneTests::MakeSimpleHouse(*city.Find("c22"), "s", {2, 0, 2});
        root->AddComponent<Game::RenovationMapInputController>();
        auto& map = root->AddComponent<Game::RenovationMap>();
        // Both sweeps read the finished scene, so they come after the last cell and house; an
        // object added later would be missing from the stored neighbours and parents.
        map.CollectNeighbours();
        map.UpdateObjectParents();
        return map;
    }
    // The order matters: the model is built from the records, the scene is made, the model is
    // handed to the map and only then is the map loaded. A state that the opening should show must
    // therefore be recorded before this call.
    Game::RenovationMap& Open(std::optional<Game::RenovationMapInput> input = std::nullopt) {
        auto& model = Build();
        auto& map = MakeMap();
        map.SetMapObjectsController(&model);
        map.OnLoaded(input);
        return map;
    }

    /// Where the camera stands for a pivot: its place in the rig plane, clamped into the limits.
    Vector2 ViewOf(const Platform::GameObject* pivot) const {
        const auto at = rig.controller->GetGameObject().GetTransform().InverseTransformPoint(pivot->GetTransform().Position());
        // Clamped in the same way as the camera's own target, so a pivot close to the edge can
        // still be compared exactly.
        return rig.controller->GetClampedPosition({at.x, at.y});
    }
    Vector2 Target() const { return rig.controller->TargetPosition(); }
    // Writes straight into the saved data and replaces an earlier record of the same id. It raises
    // no event, so an open map does not learn of the change from this alone.
    void Record(const std::string& id, MapObjectStateType state) { Data().Objects.insert_or_assign(id, Game::RenovationMapObjectData{state, {}, {}}); }
    void RecordBuilding(const std::string& id, MapBuildingStateType state) { Data().Buildings.insert_or_assign(id, Game::MapBuildingData{state}); }
    static std::vector<std::string> Ids(const std::vector<Platform::ObjectRef<Game::MapObject>>& objects) {
        std::vector<std::string> ids;
        // An empty reference is written as "?", so it shows in a failed comparison instead of
        // being skipped.
        for (const auto& object : objects) ids.push_back(object ? object->Id() : "?");
        return ids;
    }

    std::shared_ptr<Actions> actions;
    Platform::GameObject* root = nullptr;
    MapSceneTests::Rig rig;
    Game::MapObject* outsider = nullptr;
    Game::MapHouse* house = nullptr;
    Game::MapHouse* other = nullptr;
    Game::MapSimpleHouse* simple = nullptr;
};

TEST_F(RenovationMapTest, TheSweepsStoreEachCellsNeighboursInDirectionOrderAndTheParents) {
    auto& map = MakeMap();
    const auto& cells = map.GetGameObject().Find("City");
    struct Case {
        const char* cell;
        // The expected order is the order of the sweep's directions: z up, z down, x up, x down.
        // For c22 at (12, 0, 12) that gives c23, c21, c32, c12; at the corner c11 only c12 and c21
        // remain.
        std::vector<std::string> neighbours;
    } cases[] = {
        {"c11", {"c12", "c21"}},
        {"c22", {"c23", "c21", "c32", "c12"}},
        {"c33", {"c32", "c23"}},
        {"far", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cell);
        EXPECT_EQ(Ids(cells->Find(c.cell)->GetComponent<Game::MapObject>()->Neighbours()), c.neighbours);
    }
    EXPECT_EQ(house->GetGameObject().GetComponent<Game::MapObject>()->Parent(), cells->Find("c11")->GetComponent<Game::MapObject>());
    // A cell stands under the plain City object, so it has no map object above it and its parent
    // stays null.
    EXPECT_EQ(cells->Find("c11")->GetComponent<Game::MapObject>()->Parent(), nullptr);
    EXPECT_EQ(cells->Find("c11")->GetComponents<Platform::Collider>().size(), 0u) << "the sweep's colliders are gone";
}

TEST_F(RenovationMapTest, TheClosestUnlockedObjectIsFoundBreadthFirstAlongTheNeighbours) {
    auto& map = Open();
    struct Case {
        const char* name;
        std::vector<std::string> unlocked;
        std::optional<std::string> found;
    } cases[] = {
        {"diagonal", {"c22"}, "c22"},
        {"two at one step: the first direction", {"c12", "c21"}, "c12"},
        {"the start itself, met again", {"c11", "c22"}, "c11"},
        {"nothing reachable", {"far"}, std::nullopt},
    };
    // With c11 and c22 unlocked, the search from c11 first meets c12 and c21, both locked. It then
    // follows c12's neighbours in stored order, c13, c11, c22, so c11 is met before c22. With only
    // "far" unlocked the search runs out, as that cell has no neighbours.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one open map. Clearing the records is enough between them, because the
        // search asks the model for the states each time.
        Data().Objects.clear();
        for (const auto& id : c.unlocked) Record(id, MapObjectStateType::Unlocked);
        EXPECT_EQ(map.FindClosestUnlockedMapObject("c11"), c.found);
    }
}

TEST_F(RenovationMapTest, OpeningShowsEveryObjectInItsModelStateAndLeavesOutsidersAsAuthored) {
    Record("c12", MapObjectStateType::Reconstructing);
    // Has no object record, only an entry among the completed ones, and is still expected to open
    // as Reconstructed. c33 has neither and opens as Locked.
    Data().CompletedObjects.Add("c21");
    Record("c11", MapObjectStateType::Unlocked);
    auto& model = Build();
    auto& map = MakeMap();
    // Two views at once is a pattern that the listed cells do not show, since a state turns on a
    // single view. If it is still there after the opening, the outsider's views were left alone.
    for (std::size_t i = 0; i < 4; ++i) outsider->_statesController->_states[i]->GetGameObject().SetActive(i == 0 || i == 3);
    map.SetMapObjectsController(&model);
    map.OnLoaded(std::nullopt);

    const auto object = [&](const char* id) { return map.Objects().at(id).Get(); };
    EXPECT_EQ(object("c11")->StateType(), MapObjectStateType::Unlocked);
    EXPECT_EQ(MapSceneTests::ShownViews(*object("c11")->_statesController), (std::vector<bool>{false, true, false, false}));
    EXPECT_EQ(object("c12")->StateType(), MapObjectStateType::Reconstructing);
    EXPECT_EQ(object("c21")->StateType(), MapObjectStateType::Reconstructed);
    EXPECT_EQ(object("c33")->StateType(), MapObjectStateType::Locked);
    ASSERT_EQ(object("outsider"), outsider) << "registered all the same";
    // The outsider is switched off as a whole, while its state views keep their authored pattern.
    EXPECT_FALSE(outsider->GetGameObject().ActiveSelf());
    EXPECT_FALSE(outsider->IsInitialized());
    EXPECT_EQ(MapSceneTests::ShownViews(*outsider->_statesController), (std::vector<bool>{true, false, false, true}));

    EXPECT_EQ(model.GetBuildingState("g"), MapBuildingStateType::Renovating) << "a house the model did not know";
    // No time has passed since the opening, so the first state has to be shown without the
    // transition that later changes go through.
    EXPECT_EQ(MapSceneTests::ShownViews(*other->_statesController), (std::vector<bool>{true, false, false})) << "at once";
    EXPECT_EQ(model.GetBuildingState("s"), MapBuildingStateType::Renovating);
    // h comes first although g sorts before it, so the houses are not ordered by id.
    EXPECT_EQ(map.Houses().begin()->first, "h");
    EXPECT_EQ(map.SimpleHouses().size(), 1u);
}

TEST_F(RenovationMapTest, TheFirstViewFollowsTheSmartNavigationRules) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        bool smart;
        const char* expected;  // a pivot's id; "centre" for the rig's own target
    } cases[] = {
        {"a house under renovation, a simple house before it skipped",
         [&] {
             // Both buildings are under renovation and an object is unlocked too; the view must
             // pass over the simple house and prefer the house g to the unlocked c12.
             RecordBuilding("s", MapBuildingStateType::Renovating);
             RecordBuilding("g", MapBuildingStateType::Renovating);
             Record("c12", MapObjectStateType::Unlocked);
         },
         true, "g"},
        {"smart navigation off", [&] { RecordBuilding("g", MapBuildingStateType::Renovating); }, false, "h"},
        {"everything completed",
         [&] {
             RecordBuilding("g", MapBuildingStateType::Renovated);
             for (const auto& id : _map.Objects()) Data().CompletedObjects.Add(id);
         },
         true, "centre"},
        {"the first unlocked house",
         [&] {
             RecordBuilding("g", MapBuildingStateType::Renovated);
             Record("g", MapObjectStateType::Reconstructed);
         },
         true, "g"},
        {"the last renovated house's cell reaches an unlocked object",
         [&] {
             // g stands in c33, so the search starts there: c32 and c23 are locked, and c32's
             // neighbours then lead to c22.
             RecordBuilding("g", MapBuildingStateType::Renovated);
             Record("c22", MapObjectStateType::Unlocked);
         },
         true, "c22"},
        {"the last renovated house's cell reaches nothing unlocked",
         [&] {
             // The cell "far" is unlocked but has no neighbours, so the search from c33 fails and
             // the view falls back to h, which is both the default building and the first house
             // listed.
             RecordBuilding("g", MapBuildingStateType::Renovated);
             Record("far", MapObjectStateType::Unlocked);
         },
         true, "h"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Data() = Game::RenovationMapData();
        // A building without a record becomes Renovating when the map opens, so the simple house
        // starts each case as Renovated. A case that wants it otherwise overwrites this in its
        // arrange step.
        RecordBuilding("s", MapBuildingStateType::Renovated);
        c.arrange();
        _map._isSmartNavigationEnabled = c.smart;
        auto& map = Open();
        const std::string expected = c.expected;
        if (expected == "centre") {
            // With everything completed no pivot is chosen and the target stays at the origin of
            // the rig plane, clamped into the limits.
            EXPECT_EQ(Target(), rig.controller->GetClampedPosition({0, 0}));
        } else {
            const auto* object = map.Objects().at(expected).Get();
            EXPECT_EQ(Target(), ViewOf(object->Pivot()));
        }
        Platform::Object::DestroyImmediate(root);
        // The next pass makes its own root, and after the last one TearDown must find null.
        root = nullptr;
    }
}

TEST_F(RenovationMapTest, AFocusedOpeningMovesTheCameraWithEveryInputOffUntilItArrives) {
    RecordBuilding("g", MapBuildingStateType::Renovated);
    auto& map = Open(Game::RenovationMapInput{std::make_pair(MapObjectType::House, std::string("g"))});
    const Vector2 start = ViewOf(house->Pivot()), end = ViewOf(other->Pivot());
    EXPECT_EQ(Target(), start) << "first on the first house";
    EXPECT_FALSE(map.EnableUserInput());
    EXPECT_FALSE(Game::InputsHelper::IsInputEnabled(Game::InputType::UI));
    // The move is linear and takes one second, so after 750 ms the camera is three quarters of the
    // way. The 300 ms further down bring the total to 1050 ms, past the end, and only then does
    // input come back.
    Advance(750);
    // Reads the camera's actual place, since the target alone would not show how far the move has
    // come.
    const auto camera = rig.camera->GetGameObject().GetTransform().LocalPosition();
    EXPECT_NEAR(camera.x, start.x + (end.x - start.x) * 0.75f, 0.05f);
    EXPECT_FALSE(map.EnableUserInput());
    Advance(300);
    EXPECT_EQ(Target(), end);
    EXPECT_TRUE(map.EnableUserInput());
    EXPECT_TRUE(Game::InputsHelper::IsInputEnabled(Game::InputType::UI));
}

TEST_F(RenovationMapTest, AFocusWithNothingToMoveToGoesOnAtOnce) {
    auto& map = Open(Game::RenovationMapInput{std::make_pair(MapObjectType::House, std::string("nowhere"))});
    // With an unknown id there is no move whose end could turn input back on, so it has to be on
    // right after the opening.
    EXPECT_TRUE(map.EnableUserInput());
    EXPECT_TRUE(Game::InputsHelper::IsInputEnabled(Game::InputType::UI));
    int called = 0;
    map.FocusOnWithAnimation("nowhere", 0.5f, [&] { ++called; });
    // For an unknown id the callback runs inside the call, so a caller waiting for it is not left
    // hanging; for a known one it runs once the move is over.
    EXPECT_EQ(called, 1);
    map.FocusOnWithAnimation("c22", 0.5f, [&] { ++called; });
    Advance(600);
    EXPECT_EQ(called, 2);
    EXPECT_EQ(Target(), ViewOf(map.Objects().at("c22")->Pivot()));
    // Unlike the animated version, the direct focus throws for an id that the map does not have.
    EXPECT_THROW(map.FocusOn("nowhere"), Platform::KeyNotFoundException);
}

TEST_F(RenovationMapTest, LaterModelChangesReachTheScene) {
    auto& map = Open();
    auto& model = *_controller;
    const auto before = map.Objects().at("c22")->StateType();
    // Makes sure that the change below is a real one; otherwise the unchanged state checked after
    // the event would prove nothing.
    ASSERT_NE(before, MapObjectStateType::Unlocked);
    Record("c22", MapObjectStateType::Unlocked);
    // Record raises nothing, so the events are raised by hand. Of the three, c22 alone is queued:
    // c23 comes with false, and "elsewhere" is not an object of this map.
    model.ObjectStateChanged().Raise(model, "c22", true);
    model.ObjectStateChanged().Raise(model, "c23", false);
    model.ObjectStateChanged().Raise(model, "elsewhere", true);
    EXPECT_EQ(actions->requests, (std::vector<std::string>{"IngameChangeObjectStateAction c22 32 Map"}));
    EXPECT_EQ(map.Objects().at("c22")->StateType(), before) << "the queued action shows the change";
    // Does by hand what the queued action is expected to do later. The views change over time,
    // hence the 600 ms before they are read.
    map.SetObjectState("c22", model.GetObjectState("c22"));
    Advance(600);
    EXPECT_EQ(MapSceneTests::ShownViews(*map.Objects().at("c22")->_statesController), (std::vector<bool>{false, true, false, false}));

    RecordBuilding("g", MapBuildingStateType::Renovated);
    // Building changes do not go through the queue: the house takes its new state during the
    // event, and just its views need time to follow.
    model.BuildingStateChanged().Raise(model, "g");
    model.BuildingStateChanged().Raise(model, "s");
    EXPECT_EQ(other->StateType(), MapBuildingStateType::Renovated);
    Advance(600);
    EXPECT_EQ(MapSceneTests::ShownViews(*other->_statesController), (std::vector<bool>{false, true, false}));
}

TEST_F(RenovationMapTest, TheShadowDistanceIsLoweredWhileTheMapIsShown) {
    Platform::QualitySettings::SetShadowDistance(90);
    Open();
    EXPECT_FLOAT_EQ(Platform::QualitySettings::ShadowDistance(), 40);
    // Destroying the map is enough to bring back the earlier distance; no closing call or frame
    // comes before the check.
    Platform::Object::DestroyImmediate(root);
    root = nullptr;
    EXPECT_FLOAT_EQ(Platform::QualitySettings::ShadowDistance(), 90);
}

TEST_F(RenovationMapTest, AHouseShowsTheSkinOfItsOutfit) {
    auto& map = Open();
    // Added after the map has opened and wired by hand, so no outfit has been applied before the
    // loop calls for it.
    auto& skins = other->GetGameObject().AddComponent<Game::MapObjectSkinsController>();
    skins._house = other;
    for (const char* name : {"Skin_1", "Skin_2"}) skins._skins.emplace_back(&other->GetGameObject().CreateChild(name));
    // The variants count from 1 while the skins are stored from 0: variant 1 shows the first skin
    // and 2 the second. 0 and 3 match no skin, so both stay hidden.
    for (int variant : {0, 1, 2, 3}) {
        SCOPED_TRACE(variant);
        // The outfit is saved under the house's scene name, "g_scene", not under its id "g".
        Save().GetHouseDataOrEmptyData("g_scene").OutfitVariant = variant;
        skins.ApplyOutfit();
        EXPECT_EQ(skins._skins[0]->ActiveSelf(), variant == 1);
        EXPECT_EQ(skins._skins[1]->ActiveSelf(), variant == 2);
    }
    (void)map;
}

}  // namespace
