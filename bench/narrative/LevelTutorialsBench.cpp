// A level frame with fifteen in-level tutorial steps, all waiting on their conditions: the
// driver asks each one every frame. Target < 20 us a frame.
#include <benchmark/benchmark.h>

#include <memory>

#include "framework/DeferredBehaviour.h"
#include "game/GameFlowLinks.h"
#include "game/camera/RoomCamera.h"
#include "game/level/Level.h"
#include "narrative/TutorialController.h"
#include "narrative/tutorials/LevelTutorials.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Camera.h"

using namespace Platform;

namespace {

// Builds one level scene with fifteen tutorial steps in it, runs it past its first second, then
// times single frames of the loop. Everything before the state loop is set-up and isn't timed. The
// last two calls clear the links and the frame loop, so nothing set up here carries over to the
// next benchmark.
void BM_LevelFrameWithFifteenWaitingTutorialSteps(benchmark::State& state) {
    FrameLoop::Reset();
    auto tutorials = std::make_shared<Game::TutorialController>();
    Game::GameFlowLinks::Install({.Tutorials = tutorials});
    auto& scene = SceneManager::CreateScene("bench_level");
    SceneManager::SetActiveScene(scene);
    auto& root = GameObject::Create("Level", scene);
    root.CreateChild("ROOM");
    auto& cameraObject = root.CreateChild("RoomCamera");
    cameraObject.AddComponent<Camera>().SetOrthographic(true);
    cameraObject.AddComponent<Game::RoomCamera>();
    auto& level = root.AddComponent<Game::Level>();
    auto& steps = root.CreateChild("Tutorials");
    // A closed box off the floor, an item it has not shown, the rest on flags and progress.
    auto& boxObject = root.CreateChild("ubox_1");
    auto& box = boxObject.AddComponent<Game::Box>();
    auto& item = boxObject.CreateChild("book").AddComponent<Game::Stuff>();
    boxObject.SetActive(false);
    // This step and the next one get their box, item and target by plain pointer, so those objects
    // have to stay in the scene as long as frames are run.
    steps.CreateChild("Box").AddComponent<Game::Tutorial_Box>().box = &box;
    auto& first = steps.CreateChild("Stuff").AddComponent<Game::Tutorial_Stuff>();
    first.box = &box;
    first.stuff = &item;
    first.stuffTarget = &root;
    // Three rounds of three kinds give 9 steps and the loop below adds 2 x 2 = 4; with the Box and
    // Stuff steps above that makes the fifteen.
    for (int i = 0; i < 3; ++i) {
        steps.CreateChild("PackBox").AddComponent<Game::Tutorial_PackBox>();
        steps.CreateChild("Zoom").AddComponent<Game::Tutorial_Zoom>();
        steps.CreateChild("SkipButton").AddComponent<Game::Tutorial_SkipButton>();
    }
    for (int i = 0; i < 2; ++i) {
        steps.CreateChild("HouseZoom").AddComponent<Game::Tutorial_HouseZoom>();
        steps.CreateChild("HouseSkipButton").AddComponent<Game::Tutorial_HouseSkipButton>();
    }
    auto& loop = FrameLoop::Instance();
    // 80 frames of 16 ms advance the level by 1.28 s, enough to pass the one-second check on the
    // next line. Fewer than 63 frames would stay under it.
    for (int i = 0; i < 80; ++i) loop.RunFrame(TimeSpan::FromMilliseconds(16));
    // After SkipWithError the state loop runs no pass, but the function goes on, so the clean-up
    // below still happens.
    if (level.TimeSinceLevelStarted < 1.0f) state.SkipWithError("the level has not run a second");
    for (auto _ : state) loop.RunFrame(TimeSpan::FromMilliseconds(16));
    Game::GameFlowLinks::Install({});
    FrameLoop::Reset();
}
BENCHMARK(BM_LevelFrameWithFifteenWaitingTutorialSteps)->Unit(benchmark::kMicrosecond);

}  // namespace
