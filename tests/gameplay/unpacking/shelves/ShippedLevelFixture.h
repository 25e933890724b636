#pragma once
// A shipped level from the built content as the game starts it (the renovation generators and the
// save provider installed), played by a finger at the screen points of world points.
#include <gtest/gtest.h>

#include <string>

#include "framework/DeferredBehaviour.h"
#include "framework/records/WenGameSaveData.h"
#include "game/camera/RoomCamera.h"
#include "game/level/Level.h"
#include "gameplay/renovation/generators/RenovationGenerator.h"
#include "gameplay/renovation/stage/RenovationLinks.h"
#include "gameplay/unpacking/shelves/BuiltContentFixture.h"
#include "platform/assets/AssetSystem.h"
#include "platform/input/Input.h"
#include "platform/input/Touch.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Camera.h"
#include "state/GameSaveData.h"

namespace ShelvesTest {

class ShippedLevelTest : public BuiltContentTest {
protected:
    void SetUp() override {
        BuiltContentTest::SetUp();
        Game::RenovationLinks::Install({.Generators = Game::RenovationGenerators::CreateAll});
        Wendax::WenGameSaveData::SetDataProvider(Game::GameSaveData::CreateDataProvider());
    }
    void TearDown() override {
        Game::RenovationLinks::Install({});
        BuiltContentTest::TearDown();
    }

    /// A level started: its scene's load, its level component and root object (null when it did not load).
    struct StartedLevel {
        Platform::Assets::AsyncOperationHandle<Platform::Assets::SceneInstance> load;
        Game::Level* level = nullptr;
        Platform::GameObject* root = nullptr;
    };
    /// The level's scene loaded, its deferred start run and two frames played.
    StartedLevel StartLevelScene(const std::string& name) {
        StartedLevel started;
        auto scene = LoadLevelScene(name);
        started.load = scene.load;
        started.root = scene.root;
        if (!started.root) return started;
        started.level = started.root->GetComponent<Game::Level>();
        Wendax::DeferredBehaviour::InvokeDeferredEvents();
        RunFrames(2);
        return started;
    }
    /// The scene unloaded, a frame played, then started again as a restart of the game does.
    void UnloadLevelScene(StartedLevel& started) {
        auto unload = Platform::Assets::AssetSystem::UnloadSceneAsync(started.load);
        Pump(unload);
        RunFrames(1);
    }
    void Download(const std::string& name) {
        auto download = Platform::Assets::AssetSystem::DownloadDependenciesAsync(name);
        Pump(download);
        ASSERT_EQ(download.Status(), Platform::Assets::AsyncOperationStatus::Succeeded);
        Platform::Assets::AssetSystem::Release(download);
    }
    static Platform::Camera& Camera(const StartedLevel& started) {
        return *started.level->GetRoomCamera()->GetComponent<Platform::Camera>();
    }
    /// A finger on the screen's point of a world point, one frame of 20 ms.
    void Touch(const Platform::Camera& camera, Platform::Vector3 world, Platform::TouchPhase phase) {
        const Platform::Vector3 p = camera.WorldToScreenPoint(world);
        Platform::Input::SetTouches({{0, {p.x, p.y}, phase}});
        Advance(20);
        if (phase == Platform::TouchPhase::Ended) Platform::Input::SetTouches({});
    }
    /// A tap on the world point, then `restMs` of game time.
    void Tap(const Platform::Camera& camera, Platform::Vector3 world, int restMs = 0) {
        Touch(camera, world, Platform::TouchPhase::Began);
        Touch(camera, world, Platform::TouchPhase::Ended);
        Wait(restMs);
    }
    void Wait(int ms) {
        for (int t = 0; t < ms; t += 20) Advance(20);
    }
};

}  // namespace ShelvesTest
