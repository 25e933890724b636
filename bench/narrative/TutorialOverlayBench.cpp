// The tutorial overlay's per-frame work: a frame with the shade and three hands that follow their
// targets, and the touch blockers' question over 100 blockers.
#include <benchmark/benchmark.h>

#include <vector>

#include "narrative/TutorialController.h"
#include "narrative/tutorials/GameplayTouchesBlocker.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "ui/kit/RectHoleImage.h"

using namespace Platform;

namespace {

RectTransform& Rect(GameObject& object, Vector2 size) {
    auto& rect = object.AddComponent<RectTransform>();
    rect.SetSizeDelta(size);
    return rect;
}

// Shade over a moving UI target, the tapping hand on a UI object, the tap-and-hold hand and the
// sliding hand on world points: every one re-placed each frame. Target < 0.1 ms a frame.
void BM_FrameWithShadeAndThreeTrackingHints(benchmark::State& state) {
    FrameLoop::Reset();
    auto& root = GameObject::Create("Overlay");
    Rect(root, {1080, 1920});
    Game::TutorialOverlay overlay;
    overlay.Canvas = &root.AddComponent<Canvas>();
    overlay.Surface = root.GetComponent<RectTransform>();
    auto& shade = root.CreateChild("Shade");
    Rect(shade, {1080, 1920});
    auto& hole = shade.AddComponent<Wendax::UI::RectHoleImage>();
    overlay.Shade = &shade.AddComponent<Game::TutorialShade>();
    overlay.Shade->SetImage(&hole);
    auto& click = root.CreateChild("Click");
    Rect(click, {200, 200});
    overlay.Click = &click.AddComponent<Game::ClickTutorial>();
    auto& slide = root.CreateChild("Slide");
    Rect(slide, {200, 200});
    overlay.Slide = &slide.AddComponent<Game::SlideTutorial>();
    overlay.Slide->SetHand(&slide.AddComponent<Image>());
    auto& hold = root.CreateChild("Hold");
    Rect(hold, {200, 200});
    overlay.TapAndHold = &hold.AddComponent<Game::TapAndHoldTutorial>();
    Game::TutorialController tutorials;
    tutorials.Attach(overlay);
    auto& target = root.CreateChild("Target");
    auto& targetRect = Rect(target, {200, 100});
    overlay.Shade->ShowBindedToRectTransform(&targetRect, true, 0.0f);
    overlay.Click->ShowBindedToUiObject(&target.GetTransform(), {0, -40, 0}, true, 0.0f);
    overlay.TapAndHold->ShowBindedToWorldPosition({300, 400, 0}, {}, 0.0f);
    overlay.Slide->ShowBindedToWorldPosition({100, 100, 0}, {400, 100, 0}, 0.0f);
    auto& loop = FrameLoop::Instance();
    float x = 0;
    for (auto _ : state) {
        targetRect.SetAnchoredPosition({x, 0});
        x = x > 300 ? 0 : x + 1;
        loop.RunFrame(TimeSpan::FromMilliseconds(16));
    }
    FrameLoop::Reset();
}
BENCHMARK(BM_FrameWithShadeAndThreeTrackingHints)->Unit(benchmark::kMicrosecond);

// 100 active blockers, none over the point: every one is asked. Target < 10 us.
void BM_BlockTouchOver100Blockers(benchmark::State& state) {
    FrameLoop::Reset();
    auto& root = GameObject::Create("HUD");
    Rect(root, {1080, 1920});
    root.AddComponent<Canvas>();
    for (int i = 0; i < 100; ++i) {
        auto& object = root.CreateChild("Blocker");
        Rect(object, {50, 50}).SetAnchoredPosition({-500.0f + 10.0f * static_cast<float>(i), 900});
        object.AddComponent<Game::GameplayTouchesBlocker>();
    }
    for (auto _ : state) benchmark::DoNotOptimize(Game::GameplayTouchesBlockerSystem::BlockTouch({540, 100}));
    FrameLoop::Reset();
}
BENCHMARK(BM_BlockTouchOver100Blockers)->Unit(benchmark::kMicrosecond);

}  // namespace
