// The kit's hot paths: a frame of interface animations, the letter notation, a grid rebuild.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/runtime/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/tween/TweenEngine.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/LayoutGroup.h"
#include "ui/kit/AANotationNumberFormatter.h"
#include "ui/kit/TweenPresets.h"

using namespace Platform;

namespace {

// 500 tweens and 50 sequences alive, as on a busy screen: 50 endless pulse presets (a
// sequence of four steps each) and 300 plain endless scale tweens.
void BM_FrameWithInterfaceTweens(benchmark::State& state) {
    FrameLoop::Reset();
    std::vector<GameObject*> objects;
    for (int i = 0; i < 500; ++i) objects.push_back(&GameObject::Create("Element"));
    // The first 50 elements carry the pulse presets and the next 300, from 50 to 349, the plain
    // tweens: 50 x 4 + 300 gives the 500 tweens.
    for (int i = 0; i < 50; ++i) Wendax::UI::TweenPresets::DOBounceInfinite(objects[i]->GetTransform(), 0.03f, 0.18f);
    for (int i = 50; i < 350; ++i) {
        // The pointer is copied into both lambdas, which run on later ticks, long after this loop
        // variable is gone.
        GameObject* object = objects[i];
        // Endless loops keep the load constant. A tween of one second lasts 60 ticks of 1/60 s,
        // far fewer than a benchmark may run, so finite ones would end and leave later ticks with
        // less to do.
        Tweening::Tweens::To<Vector3>([object] { return object->GetTransform().LocalScale(); },
                                      [object](Vector3 v) { object->GetTransform().SetLocalScale(v); },
                                      {2, 2, 2}, 1.0f)
            .SetLoops(-1, Tweening::LoopType::Yoyo)
            .SetUpdate(true);
    }
    auto& engine = Tweening::TweenEngine::Instance();
    // Ticks the engine directly, so the figure holds the tweens alone and not the rest of a frame.
    for (auto _ : state) engine.Tick(1.0f / 60, 1.0f / 60);
    FrameLoop::Reset();
}
BENCHMARK(BM_FrameWithInterfaceTweens);

void BM_FormatNumberLetterNotation(benchmark::State& state) {
    const auto& formatter = Wendax::UI::AANotationNumberFormatter::Default();
    // Mixes small, negative and very large numbers, so the figure is an average over different
    // magnitudes. The 7 in the loop must stay equal to the length of this array.
    const double values[] = {5, 1999, 2.5e9, -1550, 1e15, 7.3e20, 123456789};
    std::size_t i = 0;
    for (auto _ : state) {
        auto text = formatter.FormatNumber(values[i++ % 7]);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_FormatNumberLetterNotation);

void BM_GridRebuild100Cells(benchmark::State& state) {
    FrameLoop::Reset();
    auto& root = GameObject::Create("Grid");
    auto& rect = root.AddComponent<RectTransform>();
    rect.SetSizeDelta({1080, 4000});
    auto& grid = root.AddComponent<GridLayoutGroup>();
    // Five columns of 200 with four gaps of 10 take 1,040 of the 1,080 width. The 100 cells fill
    // 20 rows, 4,190 high with their gaps.
    grid.CellSize = {200, 200};
    grid.Spacing = {10, 10};
    grid.GridConstraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid.ConstraintCount = 5;
    for (int i = 0; i < 100; ++i) root.CreateChild("Cell").AddComponent<RectTransform>();
    // Asks for the layout at once, so that each pass pays for a whole rebuild instead of marking
    // the grid for a later one.
    for (auto _ : state) LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    FrameLoop::Reset();
}
BENCHMARK(BM_GridRebuild100Cells);

}  // namespace
