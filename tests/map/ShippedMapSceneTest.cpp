// The shipped city map scene: its stored neighbours, parents and limits are what the authoring
// step computes, it opens over the shipped settings with every object in its saved state, a
// house's building stands only on its rebuilt plot, and a layout that does not fit the scene
// kinds is refused with the document and member named.
#include <gtest/gtest.h>

#include <string>

#include "game/IGameFeature.h"
#include "gameplay/GameplaySceneTypes.h"
#include "map/MapTestSupport.h"
#include "map/scene/MapLayoutAuthoring.h"
#include "map/scene/MapSceneContent.h"
#include "map/scene/MapSceneTypes.h"
#include "map/scene/RenovationMap.h"
#include "platform/assets/AssetErrors.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/Resources.h"
#include "state/GameSettings.h"
#include "support/TempDataFolder.h"

namespace {

using Game::MapObjectStateType;

// Checks the shipped map layout from four sides: as text, as an opened map, as plots being
// rebuilt, and as a loader that must reject bad input. The fixture selects the shipped content and
// registers the component types before a test reads either. The two tests that open the map create
// the objects controller first, build the scene under the name it gives, then call OnLoaded and
// compare the map with the controller. The controller holds the expected state, and the map is
// what is being tested.
class ShippedMapSceneTest : public MapTests::MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        TestSupport::TempDataFolder::UseShippedContent();
        // Layout documents name their components by type, such as "MapObject", so the types must
        // be registered before a layout is built.
        Game::GameplaySceneTypes::RegisterWithLowerLayers();
        Game::MapSceneTypes::Register();
    }
};

TEST_F(ShippedMapSceneTest, TheStoredNeighboursParentsAndLimitsAreTheAuthoringStepsOwn) {
    const auto shipped = Platform::Resources::LoadText(Game::MapSceneContent::LayoutDocument);
    ASSERT_TRUE(shipped);
    // Feeding the shipped text to the authoring step must give the same text back, so a stored
    // value edited by hand or left stale shows up as a difference.
    const auto rewritten = Game::MapLayoutAuthoring::Rewrite(*shipped, Game::MapSceneContent::LayoutDocument);
    // The comparison sits inside EXPECT_TRUE so that a failure prints the command to run and not
    // two whole documents.
    EXPECT_TRUE(rewritten == *shipped) << "run map-layout on content/" << Game::MapSceneContent::LayoutDocument;
}

TEST_F(ShippedMapSceneTest, TheShippedMapOpensWithEveryObjectInItsSavedState) {
    auto& hub = *Game::GameSettings::Instance();
    _controller = Game::MapObjectsController::Create(Game::GameFeatureContext{Save(), hub});
    ASSERT_NE(_controller, nullptr);
    auto& model = *_controller;
    // Started before the scene exists, so the map has to pick up this state from the controller
    // when it opens. It also puts one object in a state that is checked by name further down.
    model.TryReconstructObject("cell_1", true, false);
    auto& scene = Platform::SceneManager::CreateScene(model.GetActiveWorldSceneName());
    Game::MapSceneContent::Build(scene, Game::MapSceneContent::LayoutDocument);
    auto* map = Game::RenovationMap::Instance();
    ASSERT_NE(map, nullptr);
    map->OnLoaded(std::nullopt);

    for (const auto& id : hub.MapSettings().Objects()) {
        SCOPED_TRACE(id);
        // Stops the test on a missing id, where at() on the next line would throw.
        ASSERT_TRUE(map->Objects().contains(id));
        const auto* object = map->Objects().at(id).Get();
        EXPECT_EQ(object->StateType(), model.GetObjectState(id));
        EXPECT_TRUE(object->GetGameObject().ActiveInHierarchy());
        // An empty list is accepted for other object types; only a cell without neighbours fails.
        if (object->Neighbours().empty()) {
            EXPECT_NE(object->ObjectType(), Game::MapObjectType::Cell) << "every cell has a neighbour";
        }
    }
    EXPECT_EQ(map->Objects().at("cell_1")->StateType(), MapObjectStateType::Reconstructing);
    // The layout may hold more than the settings list: such an object is still in the map's table
    // but stays switched off.
    const auto* outsider = map->Objects().at("cell_9").Get();
    EXPECT_FALSE(outsider->GetGameObject().ActiveSelf()) << "cell_9 is not in the map settings";
    for (const auto& house : hub.MapSettings().Houses()) EXPECT_TRUE(map->Houses().contains(house.id)) << house.id;
    // Depends on the order of the table: the default building must be its first key.
    EXPECT_EQ(map->Houses().begin()->first, hub.MapSettings().DefaultBuilding());
    const auto limits = map->GetMapCameraController()->_cameraLimits;
    EXPECT_GT(limits.width, 0);
    EXPECT_GT(limits.height, 0);
}

TEST_F(ShippedMapSceneTest, AHousesBuildingAndItsPinShowOnlyOnItsRebuiltPlot) {
    auto& hub = *Game::GameSettings::Instance();
    _controller = Game::MapObjectsController::Create(Game::GameFeatureContext{Save(), hub});
    ASSERT_NE(_controller, nullptr);
    auto& model = *_controller;
    auto& scene = Platform::SceneManager::CreateScene(model.GetActiveWorldSceneName());
    Game::MapSceneContent::Build(scene, Game::MapSceneContent::LayoutDocument);
    auto* map = Game::RenovationMap::Instance();
    ASSERT_NE(map, nullptr);
    map->OnLoaded(std::nullopt);
    const auto& houses = hub.MapSettings().Houses();
    ASSERT_GE(houses.size(), 2u);
    for (const auto& house : houses) {
        SCOPED_TRACE(house.id);
        ASSERT_TRUE(map->Houses().contains(house.id));
        // The expected value comes from the controller for each house, so the loop holds for any
        // mix of states. The checks on the first and second house make sure that both cases occur.
        const bool rebuilt = model.GetObjectState(house.id) == MapObjectStateType::Reconstructed;
        EXPECT_EQ(map->Houses().at(house.id)->GetGameObject().ActiveInHierarchy(), rebuilt);
        // The map screen gives a house its own pin, in place of its plot's, once its building runs.
        EXPECT_EQ(model.IsBuildingActive(house.id), rebuilt);
    }
    EXPECT_EQ(model.GetObjectState(houses[0].id), MapObjectStateType::Reconstructed) << "the office stands from the start";

    // The second house's plot rebuilt: its building comes up and starts its renovation.
    const auto& second = houses[1].id;
    // If the second plot were already rebuilt, the steps below would prove nothing.
    ASSERT_NE(model.GetObjectState(second), MapObjectStateType::Reconstructed);
    model.CompleteObjectReconstruction(second, false, false);
    // Waits at most 40 steps of 50, or 2000 in all, and stops as soon as the building runs. A
    // building that never starts ends the loop and fails the checks below instead of hanging.
    for (int i = 0; i < 40 && !model.IsBuildingActive(second); ++i) Advance(50);
    EXPECT_TRUE(map->Houses().at(second)->GetGameObject().ActiveInHierarchy());
    EXPECT_TRUE(model.IsBuildingActive(second));
    EXPECT_EQ(map->Houses().at(second)->StateType(), Game::MapBuildingStateType::Renovating);
}

TEST_F(ShippedMapSceneTest, ALayoutThatDoesNotFitIsRefusedAndLeavesNothing) {
    // The root is valid and only its child is wrong, with a word given for "_type". The error must
    // therefore name the nested path "RenovationMap/cell" and not just the root.
    Platform::Resources::RegisterText("map/Broken.json", R"({"Roots": [{"Name": "RenovationMap", "Components": [
        {"Type": "RenovationMap"}], "Children": [{"Name": "cell", "Components": [{"Type": "MapObject", "_type": "one"}]}]}]})");
    Game::MapSceneContent::Register("BrokenMap", "map/Broken.json");
    // A try block is used because the message is examined; an exception of another type is not
    // caught here and fails the test.
    try {
        Platform::SceneManager::LoadScene("BrokenMap", Platform::LoadSceneMode::Additive);
        FAIL() << "the layout was accepted";
    } catch (const Platform::Assets::AssetFormatException& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("map/Broken.json"), std::string::npos) << message;
        EXPECT_NE(message.find("RenovationMap/cell"), std::string::npos) << message;
        EXPECT_NE(message.find("MapObject._type"), std::string::npos) << message;
    }
    // The valid root comes before the faulty child, so a half-built map or an empty scene could be
    // left behind; neither may remain.
    EXPECT_EQ(Game::RenovationMap::Instance(), nullptr);
    EXPECT_EQ(Platform::SceneManager::GetSceneByName("BrokenMap"), nullptr);
    // No text is registered under this path, and a missing document must raise the same exception
    // type as a malformed one.
    Game::MapSceneContent::Register("MissingMap", "map/Missing.json");
    EXPECT_THROW(Platform::SceneManager::LoadScene("MissingMap", Platform::LoadSceneMode::Additive), Platform::Assets::AssetFormatException);
}

}  // namespace
