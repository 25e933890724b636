#pragma once
// A room for the packing boxes: a level that keeps its record in the test (never starting on its
// own) with the shipped level canvas (pin manager and templates) and a badge that counts what it
// was shown over, a room camera, a floor, and a renovation stage under which trash boxes are
// built as the template holds them: a collider, an animator with the "Packing" state, an inside,
// two flaps and a content node of items.
#include <string>
#include <vector>

#include "game/GameHudManager.h"
#include "game/camera/RoomCamera.h"
#include "game/level/Level.h"
#include "game/level/LevelCanvasTemplate.h"
#include "game/level/LevelHudPanels.h"
#include "game/level/LevelSaveLoading.h"
#include "game/level/LevelUI.h"
#include "gameplay/customisation/PinManager.h"
#include "gameplay/renovation/stage/RenovationStage.h"
#include "gameplay/unpacking/boxes/PackBox.h"
#include "gameplay/unpacking/boxes/TrashBox.h"
#include "gameplay/unpacking/items/Stuff.h"
#include "gameplay/unpacking/shelves/GridShelf.h"
#include "gameplay/unpacking/shelves/ShelvesTestSupport.h"
#include "platform/animation/Animator.h"
#include "platform/assets/SceneObjectResources.h"
#include "platform/device/Screen.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Camera.h"
#include "state/LevelData.h"
#include "support/FrameLoopFixture.h"

namespace PackingTest {

class PackingLevel : public Game::Level {
public:
    Game::LevelData data;
    Game::LevelData* GetSaveData(const Game::ISaveable&) const override { return const_cast<Game::LevelData*>(&data); }

protected:
    void DeferredAwake() override {}
    void DeferredStart() override {}
};

class CountingBadge : public Platform::Component, public Game::IInvalidStuffBadge {
public:
    std::vector<Platform::GameObject*> shownOver;
    void ShowForStuff(Platform::GameObject& stuff, Platform::Canvas&) override { shownOver.push_back(&stuff); }
    void Hide() override {}
};

class PackingRoomTest : public TestSupport::FrameLoopTest {
protected:
    static constexpr const char* SceneName = "packing_room";

    void SetUp() override {
        FrameLoopTest::SetUp();
        Platform::Screen::SetCurrentResolution({1080, 1920, {}});
        Platform::Assets::SceneObjectResources::RegisterBuilder(Game::GameHudManager::LevelCanvasPath, [](Platform::GameObject& root) {
            Game::LevelCanvasTemplate::Build(root);
            Game::PinManagerTemplate::Install(root);
        });
        auto& scene = Platform::SceneManager::CreateScene(SceneName);
        Platform::SceneManager::SetActiveScene(scene);
        hud = Platform::Assets::SceneObjectResources::Instantiate(Game::GameHudManager::LevelCanvasPath).GetComponent<Game::LevelUI>();
        ASSERT_TRUE(hud);
        pins = dynamic_cast<Game::PinManager*>(hud->PinManager());
        ASSERT_TRUE(pins);
        badge = &Platform::GameObject::Create("Badge").AddComponent<CountingBadge>();
        hud->SetParts({.LevelCanvas = hud->Canvas(), .PinManager = pins, .InvalidStuffBadge = badge});
        BuildRoom();
    }

    /// The level root with its camera, floor and (unless a document brings it) stage; the boxes
    /// come with MakeTrashBox.
    void BuildRoom(bool withStage = true) {
        root = &Platform::GameObject::Create("Level");
        root->SetActive(false);
        auto& cameraObject = root->CreateChild("RoomCamera");
        auto& camera = cameraObject.AddComponent<Platform::Camera>();
        camera.SetOrthographic(true);
        camera.SetOrthographicSize(10);
        cameraObject.GetTransform().SetPosition({2, 10, -10});
        cameraObject.GetTransform().SetEulerAngles({45, 0, 0});
        cameraObject.AddComponent<Game::RoomCamera>();
        level = &root->AddComponent<PackingLevel>();
        auto& room = root->CreateChild("ROOM");
        floor = &ShelvesTest::MakeGridShelf("floor", 40, 40, [](Game::GridShelf& s) { s.ShelfOrientation = Game::ShelfOrientation::Floor; },
                                            &room);
        if (withStage) stage = &root->CreateChild("Stage").AddComponent<Game::RenovationStage>();
        root->SetActive(true);
        level->data.LevelSceneName = level->LevelSceneName();
    }

    /// A trash box at `at` on the floor with `items` items (named "<name>_item_<i>") lying in a row
    /// beside it under its content node; its inside runs from y 0.05 (empty) to 0.45 (full).
    Game::TrashBox& MakeTrashBox(const std::string& name, int items, Platform::Vector3 at = {1, 0, 1}) {
        auto& object = Platform::GameObject::Create(name);
        object.SetActive(false);
        object.SetParent(&stage->GetGameObject(), false);
        object.GetTransform().SetPosition(at);
        auto& collider = object.AddComponent<Platform::BoxCollider>();
        collider.SetCenter({0, 0.25f, 0});
        collider.SetSize({0.6f, 0.5f, 0.6f});
        auto& animator = object.CreateChild("model").AddComponent<Platform::Animator>();
        animator.AddState("box_open", 0.0f);
        animator.AddState(Game::PackBox::PackingState, 1.7f);
        auto& inside = object.CreateChild("inside");
        inside.GetTransform().SetLocalPosition({0, 0.45f, 0});
        auto& content = Platform::GameObject::Create(name + "_Content");
        content.SetParent(&stage->GetGameObject(), false);
        for (int i = 0; i < items; ++i)
            ShelvesTest::MakeSizedItem(name + "_item_" + std::to_string(i), {0.2f, 0.2f, 0.2f}, [&](Game::Stuff& s) { s._guid = name + "_guid_" + std::to_string(i); },
                                       &content, at + Platform::Vector3{1.0f + 0.5f * static_cast<float>(i), 0.1f, 0});
        auto& box = object.AddComponent<Game::PackBox>();
        box.contentContainer = &content;
        box.openInside = &inside;
        box._insideMinY = 0.05f;
        box._insideMaxY = 0.45f;
        for (int i = 0; i < 2; ++i) box.covers.emplace_back(&object.CreateChild("flap_" + std::to_string(i)));
        box.coversOpenRotation = {{0, 0, 120}, {0, 0, 240}};
        auto& trash = object.AddComponent<Game::TrashBox>();
        object.SetActive(true);
        return trash;
    }

    /// The stage's awake, its generation or replay, the saved objects' load, the after-load step
    /// and the run, as a level start drives them.
    void LoadAndRun(Game::RenovationTaskType tasks = Game::RenovationTaskType::Trash) {
        stage->_tasks = tasks;
        level->InitStages();
        Game::LevelSaveLoading::LoadLevelFromSave(level->data, level->LevelSceneName(), *stage, *root, level->ShelfIndex());
        stage->RunStage();
    }

    /// The level again as a restart builds it: the old room gone, the record kept.
    void Rebuild() {
        Game::LevelData data = level->data;
        Platform::GameObject::DestroyImmediate(root);
        BuildRoom();
        level->data = data;
    }

    /// Game time in frames of 20 ms.
    void Wait(int ms) {
        for (int t = 0; t < ms; t += 20) Advance(20);
    }
    static float InsideY(const Game::PackBox& box) { return box.InsideLocalY(); }

    Game::LevelUI* hud = nullptr;
    Game::PinManager* pins = nullptr;
    CountingBadge* badge = nullptr;
    Platform::GameObject* root = nullptr;
    PackingLevel* level = nullptr;
    Game::GridShelf* floor = nullptr;
    Game::RenovationStage* stage = nullptr;
};

}  // namespace PackingTest
