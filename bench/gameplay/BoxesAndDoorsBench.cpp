// Doors and boxes.
//
// BM_DoorOpeningStepAmong200Colliders: one step of an opening door: its leaf moves on and the
// blocking check queries the colliders in its bounds (19 loose items touching it among 200 items
// around), measuring the penetration of each. Target: under 20 us.
// BM_AnimatorFrameOver100Boxes: one frame of 100 closed boxes, each with its animator playing and
// the box's queue and idle countdown stepping. Target: under 50 us.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "gameplay/unpacking/Door.h"
#include "gameplay/unpacking/boxes/Box.h"
#include "gameplay/unpacking/items/Stuff.h"
#include "platform/animation/Animator.h"
#include "platform/core/TimeSpan.h"
#include "platform/physics/Collider.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/LayerMask.h"
#include "platform/scene/Transform.h"

using namespace Platform;

namespace {

Game::Stuff& LooseItem(Vector3 at) {
    auto& object = GameObject::Create("item");
    object.SetActive(false);
    object.SetLayer(LayerMask::NameToLayer("Stuff"));
    object.GetTransform().SetPosition(at);
    object.AddComponent<BoxCollider>().SetSize({0.2f, 0.2f, 0.2f});
    auto& stuff = object.AddComponent<Game::Stuff>();
    object.SetActive(true);
    return stuff;
}

void BM_DoorOpeningStepAmong200Colliders(benchmark::State& state) {
    FrameLoop::Reset();
    auto& object = GameObject::Create("door");
    object.SetActive(false);
    object.AddComponent<BoxCollider>();
    object.GetComponent<BoxCollider>()->SetCenter({0.5f, 0.5f, 0});
    object.GetComponent<BoxCollider>()->SetSize({1, 1, 0.05f});
    auto& door = object.AddComponent<Game::Door>();
    door.openRotation = {0, -100, 0};
    object.SetActive(true);
    // 19 items in the leaf's way, 181 around it.
    for (int i = 0; i < 19; ++i) LooseItem({0.05f * static_cast<float>(i), 0.5f, 0.05f});
    for (int i = 0; i < 181; ++i) LooseItem({2.0f + 0.3f * static_cast<float>(i % 14), 0.1f, 0.3f * static_cast<float>(i / 14)});
    float angle = 0;
    for (auto _ : state) {
        angle = angle <= -90.0f ? 0.0f : angle - 1.0f;
        object.GetTransform().SetLocalEulerAngles({0, angle, 0});
        benchmark::DoNotOptimize(door.IsBlockedNow());
    }
}

void BM_AnimatorFrameOver100Boxes(benchmark::State& state) {
    FrameLoop::Reset();
    const auto clip = [](const std::string& name, float length) {
        return std::make_shared<AnimationClip>(AnimationClip{name, length, WrapMode::Once});
    };
    const auto open = clip("box_open", 0.35f), idle = clip("box_idle", 0.6f);
    for (int i = 0; i < 100; ++i) {
        auto& object = GameObject::Create("ubox_" + std::to_string(i));
        object.SetActive(false);
        object.GetTransform().SetPosition({static_cast<float>(i % 10), 0, static_cast<float>(i / 10)});
        object.AddComponent<BoxCollider>();
        auto& animator = object.CreateChild("model").AddComponent<Animator>();
        animator.AddState("box_closed", 0.0f);
        animator.AddClip(*open);
        animator.AddClip(*idle);
        auto& box = object.AddComponent<Game::Box>();
        box.OpenAnimations = {open};
        box.IdleAnimation = idle;
        object.SetActive(true);
        animator.Play("box_idle");
    }
    const auto frame = TimeSpan::FromMilliseconds(16);
    for (auto _ : state) FrameLoop::Instance().RunFrame(frame);
}

}  // namespace

BENCHMARK(BM_DoorOpeningStepAmong200Colliders)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AnimatorFrameOver100Boxes)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
