// One touch offered to the level's eleven gestures in a room of 500 colliders: the frame of the
// touch-down (every gesture's ray, the item search in a radius around a wall hit beside the
// items) and the frame of the release, through the real input path.
#include <benchmark/benchmark.h>

#include <random>

#include "game/camera/RoomCamera.h"
#include "game/input/DragContracts.h"
#include "game/input/InputLinks.h"
#include "game/input/UserInputController.h"
#include "platform/device/Screen.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/LayerMask.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Camera.h"

using namespace Platform;

namespace {

class BenchStuff : public Component, public Game::IStuff {
public:
    Transform& StuffTransform() const override { return GetTransform(); }
    bool CanBeDraggedNow() const override { return true; }
    bool DraggedWithRootStuff() const override { return false; }
    bool ShownInvalid() const override { return false; }
    Bounds GetVisibleBounds() const override { return {GetTransform().Position(), Vector3::one}; }
    void StartDrag(Vector2, Vector3, const Camera&) override { ++Picked; }
    void DragUpdate(Vector2, Vector3, const Camera&) override {}
    void StopDrag(const Camera&, bool) override {}
    void OnTapAndHolded() override {}
    static inline long Picked = 0;
};

class BenchLevel : public Game::IInputLevel {
public:
    Game::RoomCamera* room = nullptr;
    Game::RoomCamera* RoomCamera() const override { return room; }
    bool AllowRemoveStuffWithTapAndHold() const override { return true; }
    Game::ITapAndHoldIndicator* TapAndHoldIndicator() const override { return nullptr; }
    void ForDebugConsole_TryToAutoComplete(KeyCode, bool) override {}
};

/// 500 colliders over the 8 x 10 room in front of a back wall: items (every other one) and
/// furniture-like boxes on the default layer.
void Furnish() {
    std::mt19937 random(29);
    std::uniform_real_distribution<float> x(-4, 4), y(-5, 5), z(-1, 2), size(0.1f, 0.6f);
    const int stuff = LayerMask::NameToLayer("Stuff");
    auto& wall = GameObject::Create("Wall");
    wall.GetTransform().SetPosition({0, 0, 3});
    wall.AddComponent<BoxCollider>().SetSize({100, 100, 0.1f});
    for (int i = 1; i < 500; ++i) {
        auto& object = GameObject::Create("Thing");
        object.GetTransform().SetPosition({x(random), y(random), z(random)});
        object.AddComponent<BoxCollider>().SetSize({size(random), size(random), size(random)});
        if (i % 2 == 0) {
            object.SetLayer(stuff);
            object.AddComponent<BenchStuff>();
        }
    }
}

void BM_TouchOfferedToElevenGesturesAmong500Colliders(benchmark::State& state) {
    FrameLoop::Reset();
    Screen::SetCurrentResolution({1080, 1920, {}});
    auto& eye = GameObject::Create("RoomCamera");
    eye.AddComponent<Camera>().SetOrthographic(true);
    auto& room = eye.AddComponent<Game::RoomCamera>();
    room.SetCameraToBounds(Bounds({0, 0, 0}, {8, 10, 4}));
    BenchLevel level;
    level.room = &room;
    Game::IInputLevel::SetCurrent(&level);
    Furnish();
    GameObject::Create("Input").AddComponent<Game::UserInputController>();
    auto& loop = FrameLoop::Instance();
    loop.RunFrame();
    BenchStuff::Picked = 0;

    // Touch points on the wall between items, so the radius search runs.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> px(200, 880), py(600, 1300);
    for (auto _ : state) {
        const Vector2 at{px(random), py(random)};
        Input::SetTouches({{0, at, TouchPhase::Began}});
        loop.RunFrame();
        Input::SetTouches({{0, at, TouchPhase::Ended}});
        loop.RunFrame();
        Input::SetTouches({});
    }
    // How many touches picked an item up (under the finger or found in the radius).
    state.counters["picked"] = benchmark::Counter(static_cast<double>(BenchStuff::Picked), benchmark::Counter::kAvgIterations);
    Input::Reset();
    Game::IInputLevel::SetCurrent(nullptr);
    FrameLoop::Reset();
}
BENCHMARK(BM_TouchOfferedToElevenGesturesAmong500Colliders)->Unit(benchmark::kMicrosecond);

}  // namespace
