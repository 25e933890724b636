// The shipped level documents: every tutorial step they carry is wired to objects the level has, and
// the first mission's level is the room the shipped-room tests play (Level_1) with its tutorial.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "framework/DeferredBehaviour.h"
#include "gameplay/GameplaySceneTypes.h"
#include "narrative/tutorials/AbstractTutorial.h"
#include "narrative/tutorials/LevelTutorials.h"
#include "narrative/tutorials/TutorialSceneTypes.h"
#include "platform/assets/Asset.h"
#include "platform/data/JsonValue.h"
#include "platform/audio/AudioClip.h"
#include "platform/physics/PhysicsMaterial.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneFields.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "support/ContentFile.h"
#include "support/FrameLoopFixture.h"

namespace {

// Loads level documents into scenes of their own, with the scene types registered first and the
// resources a document names replaced by simple ones.
class TutorialContentTest : public TestSupport::FrameLoopTest {
protected:
    void SetUp() override {
        FrameLoopTest::SetUp();
        Game::GameplaySceneTypes::RegisterWithLowerLayers();
        Game::TutorialSceneTypes::Register();
        Wendax::DeferredBehaviour::SetDeferredFlag();
    }
    /// The meshes, materials, surfaces and sounds the document names, which the asset system
    /// gives the running game, as plain stand-ins: this test is about the document's objects.
    static void RegisterNamedResources(const std::string& text) {
        // The first group is the kind and the second the name. A single "Material" is a physics
        // surface, while the "Materials" list further down holds render materials, so the two are
        // registered under different kinds. The pattern expects one space after the colon, as the
        // documents are written.
        const std::regex single(R"re("(Mesh|Material)": "([^"]+)")re");
        for (std::sregex_iterator it(text.begin(), text.end(), single), end; it != end; ++it) {
            const auto name = (*it)[2].str();
            if ((*it)[1] == "Mesh") Platform::SceneResources::Register("Mesh", name, std::make_shared<Platform::Mesh>(name));
            else Platform::SceneResources::Register("PhysicsMaterial", name, std::make_shared<Platform::PhysicsMaterial>());
        }
        // Lists are read in two passes: this pattern takes all that stands between the brackets,
        // and the next picks out each quoted name. "Materials": ["wood", "steel"] registers wood
        // and steel.
        const std::regex list(R"re("(Materials|Clips)": \[([^\]]*)\])re");
        const std::regex item(R"re("([^"]+)")re");
        for (std::sregex_iterator it(text.begin(), text.end(), list), end; it != end; ++it) {
            const auto kind = (*it)[1].str();
            // Kept in a variable because the inner iterator points into this string while it runs;
            // a temporary would be gone after the first match.
            const auto names = (*it)[2].str();
            for (std::sregex_iterator n(names.begin(), names.end(), item); n != end; ++n) {
                const auto name = (*n)[1].str();
                if (kind == "Materials") Platform::SceneResources::Register("Material", name, std::make_shared<Platform::Material>(name));
                else Platform::SceneResources::Register("AudioClip", name, std::make_shared<Platform::AudioClip>(name, 0.0f));
            }
        }
    }
    /// The level root of the shipped document, made in a scene of its own.
    Platform::GameObject* Load(const std::string& key) {
        const auto text = TestSupport::ContentFile("assets/Scenes_1/" + key + ".json");
        EXPECT_FALSE(text.empty()) << key;
        // Comes before CreateRoots, so that the names are known by the time the objects are made.
        RegisterNamedResources(text);
        Platform::Assets::SceneAsset asset(key, std::vector<std::uint8_t>(text.begin(), text.end()));
        // The scene takes the document's key as its name, which lets a test find it again with
        // GetSceneByName.
        auto& scene = Platform::SceneManager::CreateScene(key);
        // Roots with other names stay in the scene but are not returned. Without a "Level" root
        // the result is null, which the callers assert against.
        for (auto* root : asset.CreateRoots(scene))
            if (root->Name() == "Level") return root;
        return nullptr;
    }
};

TEST_F(TutorialContentTest, EveryStepOfTheShippedLevelsNamesObjectsTheLevelHas) {
    for (const char* key : {"Level_Tutorial", "Level_SortingTutorial", "Level_1", "Level_2", "Level_3"}) {
        SCOPED_TRACE(key);
        auto* level = Load(key);
        ASSERT_NE(level, nullptr);
        // Compared with an empty list, rather than asked whether it is empty, so that a failure
        // prints the references that are missing.
        EXPECT_EQ(Game::TutorialSceneTypes::MissingReferences(*level), std::vector<std::string>{});
    }
    // A level without any steps would have no missing references either, so the two tutorial
    // levels must also show that they carry some. All roots of the scene are searched, not just
    // the level.
    for (const char* key : {"Level_Tutorial", "Level_SortingTutorial"}) {
        auto* tutorial = Platform::SceneManager::GetSceneByName(key);
        ASSERT_NE(tutorial, nullptr);
        std::vector<Game::AbstractTutorial*> steps;
        for (auto* root : tutorial->GetRootGameObjects())
            for (auto* step : root->GetComponentsInChildren<Game::AbstractTutorial>(true)) steps.push_back(step);
        EXPECT_FALSE(steps.empty()) << key << " carries its steps";
    }
}

/// The document without its tutorial: the "Tutorials" objects, the tutorial components and the
/// boxes' one-by-one order, which the tutorial's steps lean on.
nlohmann::json WithoutTutorial(nlohmann::json document) {
    // Works on its own copy and calls itself for each element and value, so the removals below
    // apply at every depth. Plain values come back unchanged.
    if (document.is_array()) {
        for (auto& item : document) item = WithoutTutorial(std::move(item));
        return document;
    }
    if (!document.is_object()) return document;
    document.erase("_showInOrder");
    if (auto children = document.find("Children"); children != document.end() && children->is_array()) {
        auto& list = *children;
        // Drops the whole object with all beneath it, matched by its exact name. An unnamed child
        // reads as an empty name and stays.
        list.erase(std::remove_if(list.begin(), list.end(), [](const nlohmann::json& c) { return c.value("Name", "") == "Tutorials"; }),
                   list.end());
    }
    if (auto components = document.find("Components"); components != document.end() && components->is_array()) {
        auto& list = *components;
        // Matches the start of the type name: "Tutorial_Box" goes, "RenovationStage" stays.
        list.erase(std::remove_if(list.begin(), list.end(),
                                  [](const nlohmann::json& c) { return c.value("Type", "").rfind("Tutorial", 0) == 0; }),
                   list.end());
    }
    // Runs after the removals, so nothing is spent on parts already dropped. Only values are
    // replaced here, never keys, which keeps the loop over the items valid.
    for (auto& [key, value] : document.items()) value = WithoutTutorial(std::move(value));
    return document;
}

TEST_F(TutorialContentTest, TheFirstMissionsLevelIsTheShippedRoomTestsLevelWithItsTutorial) {
    const auto settings = nlohmann::json::parse(TestSupport::ContentFile("GameSettings.json"));
    const auto* first = &settings;
    for (const char* key : {"_missionsSettings", "_predefinedMissions"}) first = first->contains(key) ? &(*first)[key] : nullptr;
    if (first) {
        ASSERT_TRUE(first->is_array() && !first->empty());
        EXPECT_EQ((*first)[0]["config"]["levelSettings"]["PredefinedScene"], "Level_Tutorial");
    } else {
        ADD_FAILURE() << "no predefined missions in the settings hub";
    }
    const auto played = nlohmann::json::parse(TestSupport::ContentFile("assets/Scenes_1/Level_Tutorial.json"));
    const auto tested = nlohmann::json::parse(TestSupport::ContentFile("assets/Scenes_1/Level_1.json"));
    EXPECT_NE(played, tested) << "the tutorial's steps are the difference";
    // The two checks work together: the documents differ as they stand and agree once stripped.
    // Comparing inside EXPECT_TRUE keeps two whole level documents out of the failure message.
    EXPECT_TRUE(WithoutTutorial(played) == WithoutTutorial(tested)) << "the rooms differ beyond the tutorial";
}

TEST_F(TutorialContentTest, AStepNamingAnObjectTheLevelLacksIsReportedWithItsPath) {
    auto* level = Load("Level_Tutorial");
    ASSERT_NE(level, nullptr);
    auto* box = level->Find("Stage/ubox_1");
    ASSERT_NE(box, nullptr);
    // No frame runs between this and the check, so the box has to be gone at once.
    Platform::Object::DestroyImmediate(box);
    const auto missing = Game::TutorialSceneTypes::MissingReferences(*level);
    // Two steps name the same box, so one removal gives two entries, each the step's path from the
    // level down, then its type and field. The order counts as well.
    EXPECT_EQ(missing, (std::vector<std::string>{"Level/Tutorials/BoxTutorial: Tutorial_Box.box",
                                                 "Level/Tutorials/FirstItemTutorial: Tutorial_Stuff.box"}));
}

TEST_F(TutorialContentTest, TheRenovationLessonsStandWhereTheStoryFirstMeetsTheirThings) {
    // The first renovation level: packing its first trash box and breaking its old furniture, and the
    // zoom; the pack step sits under the stage, whose completions bring the tickets dialog.
    auto* second = Load("Level_2");
    ASSERT_NE(second, nullptr);
    auto packs = second->GetComponentsInChildren<Game::Tutorial_PackBox>(true);
    // Asserted, not just expected, because front() on an empty list is undefined.
    ASSERT_EQ(packs.size(), 1u);
    auto* box = packs.front()->box.Get();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetGameObject().Name(), "tbox_paper");
    ASSERT_NE(box->contentContainer.Get(), nullptr);
    EXPECT_FALSE(box->contentContainer->GetComponentsInChildren<Game::Stuff>(false).empty()) << "its items are the hints";
    EXPECT_NE(packs.front()->GetGameObject().GetComponentInParent<Game::RenovationStage>(true), nullptr);
    EXPECT_FALSE(second->GetComponentsInChildren<Game::RecycleFurniture>(true).empty()) << "old furniture to hint after the items";
    EXPECT_EQ(second->GetComponentsInChildren<Game::Tutorial_Zoom>(true).size(), 1u);

    // The first level with a piece to sell: its sofa.
    auto* third = Load("Level_3");
    ASSERT_NE(third, nullptr);
    auto sells = third->GetComponentsInChildren<Game::Tutorial_SellFurniture>(true);
    ASSERT_EQ(sells.size(), 1u);
    ASSERT_NE(sells.front()->placeholder.Get(), nullptr);
    EXPECT_TRUE(sells.front()->placeholder->NeedToSell);

    // The first level whose HUD offers the skip booster on trash: the house's first room, below its stage.
    const auto house = nlohmann::json::parse(TestSupport::ContentFile("assets/Scenes_1/house_2.json"));
    std::vector<std::string> skipSteps;
    // A std::function, since the lambda has to call itself. The room handed down is the name of
    // the nearest stage above the node, empty where there is none.
    std::function<void(const nlohmann::json&, const std::string&, bool)> walk = [&](const nlohmann::json& node, const std::string& room, bool inTutorials) {
        bool stage = false;
        for (const auto& component : node.value("Components", nlohmann::json::array())) {
            if (component.value("Type", "") == "RenovationStage") stage = true;
            // Records the room above this node, even if the node is a stage itself, and counts
            // only components below a "Tutorials" object.
            if (component.value("Type", "") == "Tutorial_HouseSkipButton" && inTutorials) skipSteps.push_back(room);
        }
        // A stage gives its name to all beneath it until a deeper stage replaces it. With a stage
        // on Kitchen_A, a skip step under its "Tutorials" child is recorded as Kitchen_A.
        const auto here = stage ? node.value("Name", "") : room;
        for (const auto& child : node.value("Children", nlohmann::json::array()))
            walk(child, here, inTutorials || node.value("Name", "") == "Tutorials");
    };
    for (const auto& root : house["Roots"]) walk(root, "", false);
    // Exactly one skip step is allowed: a second one, or one outside any stage with its empty room
    // name, would make the lists differ.
    EXPECT_EQ(skipSteps, std::vector<std::string>{"Kitchen_A"});
}

}  // namespace
