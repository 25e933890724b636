// A frame of the office with four characters walking between their points on the navigation
// mesh (agents, facing, the turn at each point, idle clips) and a pin over each that follows it on
// the level canvas. Target: under 0.3 ms.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "game/GameHudManager.h"
#include "game/camera/RoomCamera.h"
#include "game/level/Level.h"
#include "game/level/LevelCanvasTemplate.h"
#include "game/level/LevelUI.h"
#include "gameplay/customisation/PinManager.h"
#include "gameplay/customisation/UiPin.h"
#include "map/office/NavigationController.h"
#include "map/office/OfficeCharacter.h"
#include "map/office/OfficeCharactersController.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/assets/SceneObjectResources.h"
#include "platform/core/Console.h"
#include "platform/device/Screen.h"
#include "platform/navigation/NavMeshSurface.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Camera.h"

namespace {

using Platform::GameObject;
using Platform::Vector3;

// The benchmark's name also says four, and the lanes worked out below are centred for this number.
constexpr int Characters = 4;

/// A level that only wakes: the pins find its camera and canvas through it.
class BenchOfficeLevel final : public Game::Level {
protected:
    void DeferredAwake() override {}
    void DeferredStart() override {}
};

/// A character that walks at once to the next of its points, round and round.
class PacingCharacter final : public Game::OfficeCharacter {
protected:
    // No wait at a point means that the characters spend the timed frames walking and turning,
    // which is the work to be measured.
    float RandomWait() override { return 0.0f; }
    // With three points the indexes run 1, 2, 0, 1 and so on, a fixed round in place of a random
    // choice. count must not be zero, and each character here is given three points.
    int RandomPointIndex(int count) override { return _next++ % count; }

private:
    int _next = 1;
};

std::shared_ptr<Platform::AnimationClip> Clip(const std::string& name, float length) {
    return std::make_shared<Platform::AnimationClip>(Platform::AnimationClip{name, length, Platform::WrapMode::Once});
}

void BM_OfficeFrameWithFourWalkingCharacters(benchmark::State& state) {
    Platform::Console::SetPrinting(false);
    Platform::FrameLoop::Reset(true);
    Platform::Screen::SetCurrentResolution({1080, 1920, {}});
    // The builder has to be registered before Instantiate asks for the same path. It installs the
    // pin manager on the canvas as well, so that it is there when the pins are created.
    Platform::Assets::SceneObjectResources::RegisterBuilder(Game::GameHudManager::LevelCanvasPath, [](GameObject& root) {
        Game::LevelCanvasTemplate::Build(root);
        Game::PinManagerTemplate::Install(root);
    });
    auto& scene = Platform::SceneManager::CreateScene("bench_office");
    // Instantiate below is given no scene, so bench_office is made the active one first.
    Platform::SceneManager::SetActiveScene(scene);
    Platform::Assets::SceneObjectResources::Instantiate(Game::GameHudManager::LevelCanvasPath);
    auto& root = GameObject::Create("Level", scene);
    auto& cameraObject = root.CreateChild("RoomCamera");
    auto& camera = cameraObject.AddComponent<Platform::Camera>();
    camera.SetOrthographic(true);
    camera.SetOrthographicSize(10);
    cameraObject.GetTransform().SetPosition({0, 10, -10});
    cameraObject.AddComponent<Game::RoomCamera>();
    // Added after the camera object exists, so the level can find its camera from the moment it
    // wakes.
    root.AddComponent<BenchOfficeLevel>();
    root.CreateChild("Surface").AddComponent<Platform::NavMeshSurface>();
    // The points have to lie on this quad for the agents to reach them. They go no further than 8
    // from the origin along x or z.
    root.CreateChild("Floor").AddComponent<Platform::NavMeshGeometry>().AddQuad({0, 0, 0}, 24, 24);
    auto& charactersObject = root.CreateChild("Characters");
    auto& controller = charactersObject.AddComponent<Game::OfficeCharactersController>();
    // The result is dropped, so the call is made for its effect, before any character is added.
    controller.NavigationController();
    for (int c = 0; c < Characters; ++c) {
        auto& object = charactersObject.CreateChild("Character_" + std::to_string(c));
        object.AddComponent<Platform::AnimationPlayer>();
        auto& character = object.AddComponent<PacingCharacter>();
        character._idle = Clip("idle", 2.0f);
        character._walk = Clip("walk", 1.0f);
        character._sitDown = Clip("sit_down", 0.8f);
        character._sitting = Clip("sitting", 3.0f);
        character._standUp = Clip("stand_up", 1.2f);
        character._pinType = Game::OfficeCharacter::PinType::Houses;
        // The lanes are -3, -1, 1 and 3. Character 0 walks from (-8, 0, -3) to (8, 0, 3) and (-3,
        // 0, 8); changing the sign of the offset at the far side makes the four paths cross near
        // the middle.
        const float offset = static_cast<float>(c) * 2.0f - 3.0f;
        for (const Vector3 at : {Vector3{-8, 0, offset}, Vector3{8, 0, -offset}, Vector3{offset, 0, 8}}) {
            // The points are siblings of the characters and not children, so they stay in place
            // while a character walks.
            auto& pointObject = charactersObject.CreateChild("Point");
            pointObject.GetTransform().SetPosition(at);
            character._points.emplace_back(&pointObject.AddComponent<Game::OfficePoint>());
        }
    }
    // One frame runs before the controller's list is read, which gives the new components their
    // start-up.
    Platform::FrameLoop::Instance().RunFrames(1);
    for (const auto& character : controller.Characters()) {
        character->MoveToCharacterPoint();
        character->CreatePin();
        // The pin may be null after CreatePin, so it is tested before it is shown.
        if (auto* pin = character->Pin()) pin->ShowPin();
    }
    // Under way: every character walking or turning.
    Platform::FrameLoop::Instance().RunFrames(30);
    // The setup is long but untimed; one iteration is exactly one frame.
    for (auto _ : state) Platform::FrameLoop::Instance().RunFrames(1);
    int walking = 0;
    for (const auto& character : controller.Characters())
        walking += character->ActiveState() == Game::OfficeCharacter::State::Walk ? 1 : 0;
    // One walker is enough, because a character that is turning at a point when the loop ends is
    // not in the Walk state. None at all would mean that the frames measured a standing office.
    if (walking == 0) state.SkipWithError("no character walks");
    Platform::SceneManager::UnloadScene(scene);
    // One more frame of zero length follows the unload, so work left pending by the scene ends
    // here and not in a later benchmark.
    Platform::FrameLoop::Instance().RunFrame(Platform::TimeSpan::Zero());
}
BENCHMARK(BM_OfficeFrameWithFourWalkingCharacters)->Unit(benchmark::kMicrosecond);

}  // namespace
