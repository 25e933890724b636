// The shipped office "office", built from its document: the map's default building, its rooms,
// navigation mesh with its link and obstacles, its four characters with their points and clips;
// on a save with two missions done it opens on its second tutorial, the tutorial room's trash and
// old furniture are cleared, and the Houses character's pin leads to the map.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/GameFlowLinks.h"
#include "gameplay/GameplaySceneTypes.h"
#include "gameplay/renovation/cleaning/RecycleFurniture.h"
#include "gameplay/renovation/generators/RenovationGenerator.h"
#include "gameplay/renovation/stage/RenovationLinks.h"
#include "gameplay/renovation/stage/RenovationStage.h"
#include "gameplay/unpacking/boxes/TrashBox.h"
#include "map/HomeRoom.h"
#include "map/MapTestSupport.h"
#include "map/houses/HomeRenovationStage.h"
#include "map/houses/HomeRoomPin.h"
#include "map/houses/HouseControls.h"
#include "map/office/OfficeCharacter.h"
#include "map/office/OfficeCharactersController.h"
#include "map/office/UserOfficeLevel.h"
#include "map/scene/MapSceneTypes.h"
#include "platform/animation/Animation.h"
#include "platform/animation/AnimationSceneTypes.h"
#include "platform/assets/Asset.h"
#include "platform/data/JsonText.h"
#include "platform/data/JsonValue.h"
#include "platform/input/KeyCode.h"
#include "platform/navigation/NavMeshObstacle.h"
#include "platform/navigation/NavMeshSurface.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderSceneTypes.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneFields.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/Resources.h"
#include "state/GameSaveData.h"
#include "state/GameSettings.h"
#include "state/NarrativeSettings.h"
#include "support/TempDataFolder.h"

namespace {

using Game::OfficeCharacter;
using PinType = Game::OfficeCharacter::PinType;

// Builds the office from its shipped scene document and plays it through the steps of a loaded
// level. SetUp puts the shipped settings, component types and fakes in place; Open then registers
// the resources named in the document, makes the scene roots and starts the level. The number of
// completed missions has to be set before Open, because loading decides from it which tutorial
// runs. After that the tests press pins and buttons, complete objects and move the clock by hand,
// and read the result from the level, the save and the recorded dialogs.
constexpr const char* OfficeScene = "office";
constexpr const char* OfficeDocument = "assets/Scenes_1/office.json";

// Closes each dialog the moment it is shown, so a tutorial runs past its dialog steps without help
// from the test. That is why the level already stands at SetupButton when Open returns.
class ShippedOfficeNarrative final : public Game::INarrativeFlow {
public:
    void AddNarrativeController() override {}
    void AddNarrativeActionsIfNeeded() override {}
    void ShowDialog(const Game::NarrativeActionStepSettings& step, std::function<void()> onClosed) override {
        // Recorded before the callback runs, so a dialog shown from inside the callback lands
        // after this one. A step with no dialogs still adds an empty string, which keeps the size
        // equal to the number of calls.
        shown.push_back(step.Dialogs.empty() ? std::string() : step.Dialogs.front().Text);
        if (onClosed) onClosed();
    }
    std::vector<std::string> shown;
};

class ShippedOfficeTest : public MapTests::MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        // Shipped content is chosen before the settings are read into _map, and the component
        // types are registered before any test loads the document that names them.
        TestSupport::TempDataFolder::UseShippedContent();
        Game::GameplaySceneTypes::RegisterWithLowerLayers();
        Game::MapSceneTypes::Register();
        Game::GameFlowLinks::Install({.Missions = _missions, .Narrative = _narrative});
        _map = Game::GameSettings::Instance()->MapSettings();
        Build();
    }
    void TearDown() override {
        // The last test installs generators into these shared links. Emptying them here keeps the
        // generators out of the tests that run afterwards.
        Game::RenovationLinks::Install({});
        MapTest::TearDown();
    }

    /// Each named material and clip of the document registered from its own file, as the built
    /// catalogue gives them in the game.
    static void RegisterResources(const Platform::JsonValue& node) {
        // Walks the whole document depth first: objects and arrays are entered, other values end
        // the branch. A name that occurs several times is simply registered again.
        if (node.is_object()) {
            // Meshes of the catalogue stand as cubes.
            if (auto mesh = node.find("Mesh"); mesh != node.end() && mesh->is_string())
                Platform::SceneResources::Register(Platform::SceneResourceKind<Platform::Mesh>::Name, mesh->get<std::string>(),
                                                   Platform::Mesh::BuiltIn("Cube"));
            if (auto found = node.find("Materials"); found != node.end())
                for (const auto& name : *found)
                    Platform::SceneResources::Register(Platform::SceneResourceKind<Platform::Material>::Name, name.get<std::string>(),
                                                       std::make_shared<Platform::Material>(name.get<std::string>()));
            for (const auto& [key, value] : node.items()) {
                // With position 0, rfind looks only at the start, so this is a prefix test:
                // office_walk matches, my_office_walk does not. Each match must have a clip file
                // of that name, which is why _pinIcon, a key whose value is no clip, is left out.
                if (value.is_string() && value.get<std::string>().rfind("office_", 0) == 0 && key != "_pinIcon") RegisterClip(value.get<std::string>());
                RegisterResources(value);
            }
        } else if (node.is_array()) {
            for (const auto& value : node) RegisterResources(value);
        }
    }
    static void RegisterClip(const std::string& name) {
        const auto text = Platform::Resources::LoadText("assets/Local/AnimationClips/Office/" + name + ".json");
        // A missing file fails the test but leaves only this method; the walk goes on, so one run
        // can report several missing clips.
        ASSERT_TRUE(text) << name;
        const auto clip = Platform::JsonText::Parse(*text);
        // The clip carries the name and length from its file and plays once; nothing else in the
        // file is read. It is registered under the file's name, which is what the document refers
        // to.
        Platform::SceneResources::Register(Platform::SceneResourceKind<Platform::AnimationClip>::Name, name,
                                           std::make_shared<Platform::AnimationClip>(Platform::AnimationClip{
                                               clip["Name"].get<std::string>(), clip["Length"].get<float>(), Platform::WrapMode::Once}));
    }

    Game::UserOfficeLevel* Open() {
        const auto text = Platform::Resources::LoadText(OfficeDocument);
        // EXPECT instead of ASSERT, because ASSERT returns without a value and Open has to return
        // a pointer. Each failed step here gives null, so callers check the result before using
        // it.
        EXPECT_TRUE(text) << OfficeDocument;
        if (!text) return nullptr;
        // The names must be registered before CreateRoots builds the components that refer to
        // them.
        RegisterResources(Platform::JsonText::Parse(*text));
        auto& scene = Platform::SceneManager::CreateScene(OfficeScene);
        const Platform::Assets::SceneAsset asset(OfficeScene, std::vector<std::uint8_t>(text->begin(), text->end()));
        asset.CreateRoots(scene);
        // The level canvas's house panel, as the HUD brings it.
        Platform::GameObject::Create("HouseControls", scene).AddComponent<Game::HouseControls>();
        Game::UserOfficeLevel* level = nullptr;
        for (auto* root : scene.GetRootGameObjects())
            if (!level) level = root->GetComponent<Game::UserOfficeLevel>();
        if (!level) return nullptr;
        RunFrames(1);
        // The stages have to exist before HomeStage is asked for. The house is then prepared,
        // filled from the save and set running, and OnLoaded comes last, once the stage runs.
        level->InitStages();
        auto* house = level->HomeStage();
        EXPECT_NE(house, nullptr);
        if (!house) return nullptr;
        house->InitStageBeforeLoadFromSave();
        level->LoadLevelFromSave();
        house->RunStage();
        level->OnLoaded();
        return level;
    }

    std::shared_ptr<ShippedOfficeNarrative> _narrative = std::make_shared<ShippedOfficeNarrative>();
};

TEST_F(ShippedOfficeTest, TheOfficeIsTheMapsDefaultBuildingWithItsCharactersOnTheMesh) {
    const auto& settings = Game::GameSettings::Instance()->MapSettings();
    const auto* office = settings.FindHouse(settings.DefaultBuilding());
    ASSERT_NE(office, nullptr);
    EXPECT_EQ(office->houseScene, OfficeScene);
    const auto& narrative = Game::GameSettings::Instance()->NarrativeSettings();
    EXPECT_FALSE(narrative.AfterSecondLevelTutorial.Dialogs.empty());
    EXPECT_FALSE(narrative.AfterOfficeTrashTutorial.Dialogs.empty());

    // One mission is enough to clear the first tutorial's flag and too few to start the second, so
    // the office is examined with no tutorial running.
    _neighbours->completedMissions = 1;
    auto* level = Open();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(Game::HomeLevel::FindContentError(level->GetGameObject(), OfficeScene), "");
    auto* house = level->HomeStage();
    ASSERT_GE(house->Rooms().size(), 2u);
    ASSERT_NE(level->_tutorialRoom.Get(), nullptr);
    auto* tutorialStage = level->_tutorialRoom->RenovationStage();
    EXPECT_FALSE(tutorialStage->GetLevelObjects<Game::TrashBox>().empty());
    EXPECT_FALSE(tutorialStage->GetLevelObjects<Game::RecycleFurniture>().empty());

    auto* surface = Platform::NavMeshSurface::Find(level->GetGameObject());
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(surface->BuildSettings().agentRadius, 0.8f);
    EXPECT_EQ(surface->BuildSettings().agentHeight, 6.0f);
    EXPECT_FALSE(surface->IsEmpty());
    EXPECT_FALSE(level->GetGameObject().GetComponentsInChildren<Platform::OffMeshLink>(true).empty());
    // The obstacles are looked for only after two more frames, since they are made while the scene
    // runs.
    RunFrames(2);
    EXPECT_FALSE(level->GetGameObject().GetComponentsInChildren<Platform::NavMeshObstacle>(true).empty()) << "the creators made obstacles";

    auto* characters = house->OfficeCharacters();
    ASSERT_NE(characters, nullptr);
    std::vector<PinType> kinds;
    int sittingPoints = 0;
    for (const auto& character : characters->Characters()) {
        SCOPED_TRACE(character->GetGameObject().Name());
        kinds.push_back(character->GetPinType());
        EXPECT_EQ(Game::OfficeCharactersController::FindCharacterError(*character), "");
        // The pointers let one loop cover the five clips. The ASSERT comes first because the next
        // line reads through the clip, and it ends the whole test at the first clip that is not
        // set.
        for (const auto* clip : {&character->_idle, &character->_walk, &character->_sitDown, &character->_sitting, &character->_standUp}) {
            ASSERT_TRUE(*clip);
            EXPECT_GT((*clip)->length, 0.25f) << (*clip)->name;
        }
        for (const auto& point : character->_points) sittingPoints += point->IsSittingPoint() ? 1 : 0;
    }
    // Comparing whole vectors fixes the number of characters and their order as well as their
    // kinds.
    EXPECT_EQ(kinds, (std::vector<PinType>{PinType::Levels, PinType::Houses, PinType::Recycling, PinType::Vizevo}));
    EXPECT_GE(sittingPoints, 1);
    EXPECT_FALSE(Save().Tutorials().ShowOfficeTutorial1) << "one mission: the first tutorial's flag is cleared";
    EXPECT_EQ(level->SecondTutorialStep(), Game::UserOfficeLevel::TutorialStep::None);

    // The characters wander on the mesh: a minute of play keeps every one on it.
    for (int i = 0; i < 600; ++i) Advance(100);
    for (const auto& character : characters->Characters()) {
        if (!character->GetGameObject().ActiveInHierarchy()) continue;
        Platform::Vector3 hit;
        // A position counts as on the mesh when the mesh has a point within 1.0 of it.
        EXPECT_TRUE(surface->SamplePosition(character->GetTransform().Position(), 1.0f, hit)) << character->GetGameObject().Name();
    }
}

TEST_F(ShippedOfficeTest, TwoMissionsDoneOpenTheTutorialWhoseRoomIsClearedAndTheHousesPinLeadsToTheMap) {
    _neighbours->completedMissions = 2;
    // A house unlocked on the map, none being renovated.
    Data().Objects[Game::GameSettings::Instance()->MapSettings().Houses()[1].id];
    auto* level = Open();
    ASSERT_NE(level, nullptr);
    ASSERT_EQ(_narrative->shown.size(), 1u);
    EXPECT_EQ(level->SecondTutorialStep(), Game::UserOfficeLevel::TutorialStep::SetupButton);
    auto* house = level->HomeStage();
    auto* controls = house->Controls();
    ASSERT_NE(controls, nullptr);
    controls->OnSetupModeButtonClick();
    ASSERT_EQ(level->SecondTutorialStep(), Game::UserOfficeLevel::TutorialStep::RoomPin);
    level->_tutorialRoom->Pin()->Click();
    // Six steps of 100 ms: the room becomes the edited one only a moment after the tap, so the
    // clock has to move 0.6 s first.
    for (int i = 0; i < 6; ++i) Advance(100);
    ASSERT_EQ(house->EditRoom(), level->_tutorialRoom.Get());
    EXPECT_EQ(level->SecondTutorialStep(), Game::UserOfficeLevel::TutorialStep::Cleaning)
        << "the room's trash and old chair are still to clear";
    auto* stage = level->_tutorialRoom->RenovationStage();
    for (auto* trash : stage->GetLevelObjects<Game::TrashBox>()) trash->AutoComplete(Platform::KeyCode::None);
    for (int i = 0; i < 20; ++i) Advance(100);
    for (auto* old : stage->GetLevelObjects<Game::RecycleFurniture>()) old->AutoComplete(Platform::KeyCode::None);
    EXPECT_TRUE(stage->IsAllTrashAndFurnitureObjectsCompleted());
    // The closing part runs on timers, so 3 s pass before the end state is read. The second dialog
    // closes itself, and the step reaches Done without another call.
    for (int i = 0; i < 30; ++i) Advance(100);
    EXPECT_EQ(level->SecondTutorialStep(), Game::UserOfficeLevel::TutorialStep::Done);
    EXPECT_EQ(_narrative->shown.size(), 2u);
    EXPECT_FALSE(Save().Tutorials().ShowOfficeTutorial2);
    EXPECT_EQ(house->EditRoom(), nullptr) << "back in the office";
    EXPECT_FALSE(controls->SetupMode());

    auto* houses = house->OfficeCharacters()->FindCharacter(PinType::Houses);
    ASSERT_NE(houses, nullptr);
    EXPECT_TRUE(OfficeCharacter::IsHousePinEnabled());
    EXPECT_EQ(OfficeCharacter::HousesPinClickTarget(),
              (Game::HousesPinTarget{Game::HousesPinTarget::Kind::MapFocus, Game::GameSettings::Instance()->MapSettings().Houses()[1].id}));
}

// Repeats the way into the tutorial room with the generators installed before Open, so they are in
// place before the room's stage is set up.
TEST_F(ShippedOfficeTest, WithTheGamesGeneratorsTheTutorialRoomKeepsItsTrashAndOldChairToClear) {
    // The game runs the content generators on every room's stage, which hide the trash and old
    // furniture of a stage without the trash task.
    Game::RenovationLinks::Install({.Generators = Game::RenovationGenerators::CreateAll});
    _neighbours->completedMissions = 2;
    auto* level = Open();
    ASSERT_NE(level, nullptr);
    auto* house = level->HomeStage();
    house->Controls()->OnSetupModeButtonClick();
    ASSERT_EQ(level->SecondTutorialStep(), Game::UserOfficeLevel::TutorialStep::RoomPin);
    auto* stage = level->_tutorialRoom->RenovationStage();
    level->_tutorialRoom->Pin()->Click();
    for (int i = 0; i < 6; ++i) Advance(100);
    ASSERT_TRUE(stage->IsActiveStage);
    // These lists hold just the objects left to the player, unlike the GetLevelObjects used above.
    // They must not be empty, or the loops over them would pass without checking anything.
    const auto trash = stage->GetUserControlledLevelObjects<Game::TrashBox>();
    const auto old = stage->GetUserControlledLevelObjects<Game::RecycleFurniture>();
    ASSERT_FALSE(trash.empty()) << "the room's trash box is the player's to clear";
    ASSERT_FALSE(old.empty()) << "the room's old chair is the player's to clear";
    for (auto* object : trash) EXPECT_TRUE(object->GetGameObject().ActiveInHierarchy());
    for (auto* object : old) EXPECT_TRUE(object->GetGameObject().ActiveInHierarchy());
    EXPECT_FALSE(stage->IsAllTrashAndFurnitureObjectsCompleted());
    EXPECT_EQ(level->SecondTutorialStep(), Game::UserOfficeLevel::TutorialStep::Cleaning) << "nothing is cleared yet";
    EXPECT_EQ(_narrative->shown.size(), 1u) << "no after-trash dialog yet";

    for (auto* object : trash) object->AutoComplete(Platform::KeyCode::None);
    for (int i = 0; i < 20; ++i) Advance(100);
    // Two seconds after the trash was completed the step has not moved: trash and furniture both
    // have to be cleared.
    EXPECT_EQ(level->SecondTutorialStep(), Game::UserOfficeLevel::TutorialStep::Cleaning) << "the old chair is still there";
    for (auto* object : old) object->AutoComplete(Platform::KeyCode::None);
    for (int i = 0; i < 30; ++i) Advance(100);
    EXPECT_EQ(level->SecondTutorialStep(), Game::UserOfficeLevel::TutorialStep::Done);
    EXPECT_EQ(_narrative->shown.size(), 2u);
}

}  // namespace
