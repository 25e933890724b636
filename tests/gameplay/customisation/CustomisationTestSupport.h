/*
 * Gives customisation tests a scene to play in and ways to feed and observe it. LevelWithHud
 * builds the canvas, the camera and then the level on top of whichever base fixture it is given,
 * and RoomWithHudTest adds the scene types, host and save provider that asset tests need. What the
 * code under test does ends up in plain objects: saves in the level's single record, hints in
 * Hands, effects in PoofEffects. The text helpers nest, objects inside a category and categories
 * inside the document that UseFurniture installs.
 */
#pragma once
// A level that only wakes, with the shipped level canvas (pin manager and templates installed as
// the game installs them) and an orthographic room camera; a furniture library from a document.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/AppHost.h"
#include "app/CommonAppHostBuilder.h"
#include "decor/RedecorLibrary.h"
#include "framework/records/WenGameSaveData.h"
#include "game/GameFlowLinks.h"
#include "game/GameHudManager.h"
#include "game/camera/RoomCamera.h"
#include "game/level/FXManager.h"
#include "game/level/Level.h"
#include "game/level/LevelCanvasTemplate.h"
#include "game/level/LevelUI.h"
#include "gameplay/GameplaySceneTypes.h"
#include "gameplay/customisation/MaterialBox.h"
#include "gameplay/customisation/ObjectWithPinAndV3Selector.h"
#include "gameplay/customisation/PinManager.h"
#include "gameplay/customisation/SelectorFrom3Template.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/assets/AssetSystemTestSupport.h"
#include "platform/assets/SceneObjectResources.h"
#include "platform/device/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Camera.h"
#include "state/GameSaveData.h"
#include "state/LevelData.h"
#include "support/FrameLoopFixture.h"
#include "ui/kit/Vfx.h"

namespace CustomisationTests {

// Both deferred hooks are empty, so adding this component runs none of the base level's deferred
// start-up; a test sets up by hand whatever it needs from there.
class AwakeOnlyLevel : public Game::Level {
public:
    // Read on each call, so a test can switch it after the level exists.
    bool selectorFrom3 = true;
    /// The level's record every saveable writes to.
    mutable Game::LevelData record;
    bool UseSelectorFrom3() const override { return selectorFrom3; }
    // The saveable is ignored and all share one record. That record is mutable because this const
    // getter hands out a writable pointer.
    Game::LevelData* GetSaveData(const Game::ISaveable&) const override { return &record; }

protected:
    void DeferredAwake() override {}
    void DeferredStart() override {}
};

/// The hints shown: how many, where and of which kind.
class Hands final : public Game::ITutorialFlow {
public:
    void HideAll() override { visible = false; }
    void HideAllImmediate() override { visible = false; }
    void SetGameCamera(Platform::Camera*) override {}
    Platform::Camera* GameCamera() const override { return nullptr; }
    void ShowClickHandAtWorld(const Platform::Vector3& position, const Platform::Vector3&, float) override {
        Shown(position, false);
    }
    void ShowRubHand(Platform::Transform* target, const Platform::Vector3&, float) override {
        Shown(target ? target->Position() : Platform::Vector3{}, true);
    }
    void ShowClickHandAtUiObject(Platform::Transform* target, const Platform::Vector3&, float) override {
        Shown({}, false);
        // Set after Shown, which resets uiTarget; the other order would lose the target.
        uiTarget = target;
    }
    bool visible = false;
    int shown = 0;
    bool rub = false;
    Platform::Vector3 at;
    Platform::Transform* uiTarget = nullptr;

private:
    // All three hands end here. Each hint overwrites the last one's place and kind, while `shown`
    // keeps the running total, which hiding does not lower.
    void Shown(Platform::Vector3 position, bool rubbing) {
        visible = true;
        ++shown;
        at = position;
        rub = rubbing;
        uiTarget = nullptr;
    }
};

/// The running scene's effects with one poof; copies join it as more play at once.
class PoofEffects {
public:
    PoofEffects() : _fx(Platform::GameObject::Create("FXManager")) {
        auto& poof = _fx.CreateChild("poof").CreateChild("poof_0");
        poof.AddComponent<Platform::ParticleSystem>();
        poof.AddComponent<Wendax::UI::Vfx>();
        // Added last, when the poof's tree is complete, so the manager has its effect from the
        // moment it is attached.
        _fx.AddComponent<Game::FXManager>();
    }
    bool PlayedAt(Platform::Vector3 position) const {
        const auto effects = _fx.GetComponentsInChildren<Wendax::UI::Vfx>(true);
        // Positions are compared exactly, so pass the very position the effect was put at. A match
        // tells where an effect stands, not whether it is still playing.
        return std::any_of(effects.begin(), effects.end(),
                           [&](const Wendax::UI::Vfx* effect) { return effect->GetTransform().Position() == position; });
    }

private:
    Platform::GameObject& _fx;
};

/// Boxes of one unit each, set apart along x at `z`.
inline void OneUnitEach(const std::vector<Game::MaterialBox*>& boxes, float z) {
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        // An endless box would not run out. With one unit in it, the next tile laid from the box
        // is its last.
        boxes[i]->EndlessBox = false;
        boxes[i]->TotalCapacity = boxes[i]->CurrentCapacity = 1;
        // Three boxes at z = -2 stand at x = 0, 1 and 2, so the place of a poof tells which box it
        // came from.
        boxes[i]->GetTransform().SetPosition({static_cast<float>(i), 0.0f, z});
    }
}

/// A tile finished with `emptied`'s last unit, and the box picked after it.
struct EmptiedBox {
    std::size_t tile;
    Game::MaterialBox* emptied;
    // Equal to `emptied` when no other box is left, as the selection then stays.
    Game::MaterialBox* next;
    const char* why;
};

// `Base` supplies the frame loop and, for asset tests, the asset system. Its SetUp runs first,
// because the scene and canvas are built on top of it.
template <class Base>
class LevelWithHud : public Base {
protected:
    void SetUp() override {
        Base::SetUp();
        Platform::Screen::SetCurrentResolution({1080, 1920, {}});
        // Registered under the same path that Instantiate uses below. The pin manager and the
        // selector go onto the root after the canvas template has built it.
        Platform::Assets::SceneObjectResources::RegisterBuilder(Game::GameHudManager::LevelCanvasPath, [](Platform::GameObject& root) {
            Game::LevelCanvasTemplate::Build(root);
            Game::PinManagerTemplate::Install(root);
            Game::SelectorFrom3Template::Install(root);
        });
        auto& scene = Platform::SceneManager::CreateScene("customisation_room");
        Platform::SceneManager::SetActiveScene(scene);
        hud = Platform::Assets::SceneObjectResources::Instantiate(Game::GameHudManager::LevelCanvasPath).GetComponent<Game::LevelUI>();
        ASSERT_TRUE(hud);
        manager = dynamic_cast<Game::PinManager*>(hud->PinManager());
        ASSERT_TRUE(manager) << "the level canvas carries the pin manager";
        auto& root = Platform::GameObject::Create("Level", scene);
        auto& cameraObject = root.CreateChild("RoomCamera");
        camera = &cameraObject.AddComponent<Platform::Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(10);
        cameraObject.GetTransform().SetPosition({0, 0, -10});
        cameraObject.AddComponent<Game::RoomCamera>();
        // Added after the canvas and the room camera exist, so the level can find them; the check
        // that follows confirms it took this canvas.
        level = &root.AddComponent<AwakeOnlyLevel>();
        ASSERT_EQ(level->Hud(), hud);
    }

    Game::LevelUI* hud = nullptr;
    Game::PinManager* manager = nullptr;
    Platform::Camera* camera = nullptr;
    AwakeOnlyLevel* level = nullptr;
};

class LevelWithHudTest : public LevelWithHud<TestSupport::FrameLoopTest> {};

/// A room of the level with its HUD over assets built by the test: the scene types, the host (the
/// feedbacks reach the haptics through it), the save provider and no cached variants.
class RoomWithHudTest : public LevelWithHud<AssetTests::AssetSystemTest> {
protected:
    void SetUp() override {
        LevelWithHud::SetUp();
        Game::GameplaySceneTypes::RegisterWithLowerLayers();
        _host = Vornis::AppHost::CreateDefault()->Build();
        Vornis::AppHost::AttachAppHost(_host);
        Wendax::WenGameSaveData::SetDataProvider(Game::GameSaveData::CreateDataProvider());
        // The cached variants are static, so those of an earlier test would otherwise carry over
        // into this one.
        Game::ObjectWithPinAndV3Selector::ClearCachedVariants();
    }

    std::shared_ptr<Vornis::IAppHost> _host;
};

/// {"_guidString", "_bundleID": 1 (on the device), "_tier", "_tags"}.
inline std::string LocalObject(const std::string& guid, int tier = 0, const std::string& tags = "") {
    // `tags` goes in between the brackets as it is, so the caller passes the quotes and commas
    // too: "a", "b" in quotes gives a list of two.
    return R"({"_guidString": ")" + guid + R"(", "_bundleID": 1, "_tier": )" + std::to_string(tier) + R"(, "_tags": [)" + tags + "]}";
}

// `objects` holds finished JSON objects, not guids. The type is written as its enum number, and no
// objects give an empty list.
inline std::string Category(const std::string& name, Game::RedecorCategoryType type, const std::vector<std::string>& objects) {
    std::string joined;
    for (const auto& object : objects) joined += (joined.empty() ? "" : ", ") + object;
    return R"({"_name": ")" + name + R"(", "_caterogyType": )" + std::to_string(static_cast<int>(type)) + R"(, "_objects": [)" + joined + "]}";
}

// The installed instance owns the library, so the returned reference must not be used after
// another instance, or null, is set.
inline Game::RedecorLibrary& UseFurniture(const std::vector<std::string>& categories) {
    std::string joined;
    for (const auto& category : categories) joined += (joined.empty() ? "" : ", ") + category;
    const std::string json = R"({"_categories": [)" + joined + "]}";
    auto library = std::make_shared<Game::RedecorLibrary>("RedecorLibrary", std::vector<std::uint8_t>(json.begin(), json.end()));
    Game::RedecorLibrary::SetInstance(library);
    return *library;
}

}  // namespace CustomisationTests
