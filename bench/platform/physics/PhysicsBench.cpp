// The queries of a level's touches and snapping: a screen ray through the room camera among
// 500 colliders, an oriented overlap box among 1,000 into the shared buffer.
#include <benchmark/benchmark.h>

#include <array>
#include <random>
#include <vector>

#include "platform/device/Screen.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Camera.h"

using namespace Platform;

namespace {

/// A room of boxes and spheres scattered over 40 x 10 x 40.
void Scatter(int count) {
    // The seed is fixed, so a given count yields the same room on each run of a build.
    std::mt19937 random(11);
    std::uniform_real_distribution<float> x(-20, 20), y(0, 10), size(0.2f, 1.5f);
    for (int i = 0; i < count; ++i) {
        auto& object = GameObject::Create("Item");
        object.GetTransform().SetPosition({x(random), y(random), x(random)});
        // Reuses the -20 to 20 range as an angle: times 9 it covers a full turn, -180 to 180
        // degrees.
        object.GetTransform().SetRotation(Quaternion::Euler(0, x(random) * 9, 0));
        // Every third object is a sphere: 167 of 500, or 334 of 1000. The drawn size is halved
        // because it serves as a diameter, which keeps spheres and boxes in the same range.
        if (i % 3 == 0) object.AddComponent<SphereCollider>().SetRadius(size(random) * 0.5f);
        else object.AddComponent<BoxCollider>().SetSize({size(random), size(random), size(random)});
    }
}

void BM_ScreenRayAmong500Colliders(benchmark::State& state) {
    FrameLoop::Reset();
    // The ray's pixel coordinates below refer to this resolution; x runs over its width and y =
    // 960 is the middle of its height.
    Screen::SetCurrentResolution({1080, 1920, {}});
    Scatter(500);
    auto& eye = GameObject::Create("RoomCamera");
    // From this point, pitched down by 45 degrees, the camera looks at the origin, about 35 units
    // away. The ray length of 200 therefore reaches right through the room.
    eye.GetTransform().SetPosition({0, 25, -25});
    eye.GetTransform().SetRotation(Quaternion::Euler(45, 0, 0));
    auto& camera = eye.AddComponent<Camera>();
    camera.SetOrthographic(true);
    camera.SetOrthographicSize(12);
    float x = 0;
    RaycastHit hit;
    for (auto _ : state) {
        // Moves the ray on by 7 pixels per pass, so the passes meet different colliders. It goes
        // up to 1085 and then starts again from 0.
        x = x > 1080 ? 0 : x + 7;
        const Ray ray = camera.ScreenPointToRay({x, 960, 0});
        benchmark::DoNotOptimize(Physics::Raycast(ray, hit, 200.0f));
    }
    FrameLoop::Reset();
}
BENCHMARK(BM_ScreenRayAmong500Colliders)->Unit(benchmark::kMicrosecond);

void BM_OverlapBoxAmong1000Colliders(benchmark::State& state) {
    FrameLoop::Reset();
    Scatter(1000);
    // One buffer serves all passes, so the query itself is measured without an allocation for
    // results. It bounds the hits to 128.
    std::array<Collider*, 128> buffer{};
    float x = -15;
    for (auto _ : state) {
        // Slides the box along x in steps of 0.5 from -15 to 15.5 and back to the start, so
        // crowded and empty spots both count.
        x = x > 15 ? -15 : x + 0.5f;
        benchmark::DoNotOptimize(Physics::OverlapBoxNonAlloc({x, 2, 0}, {1.5f, 1, 1.5f}, buffer, Quaternion::Euler(0, 30, 0)));
    }
    FrameLoop::Reset();
}
BENCHMARK(BM_OverlapBoxAmong1000Colliders)->Unit(benchmark::kMicrosecond);

}  // namespace
