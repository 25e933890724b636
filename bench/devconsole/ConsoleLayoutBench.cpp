// The console toolkit's per-frame work.
//
// BM_ColumnsPass: one layout pass (the four passes) of a columns layout of three columns over
// 1,000 children with their own sizes. Target: under 1 ms. BM_VerticalGroupPass, the platform's
// vertical group over the same children, is reported beside it as the rebuild's own cost.
//
// BM_TitleCheck: the end-of-frame title check of 500 titled rows, each holding a button, in the
// steady state (nothing changes). Target: under 0.1 ms, allocating nothing; reports
// "allocations_per_check".
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/support/AllocationCounter.h"
#include "devconsole/ui/ColumnsLayout.h"
#include "devconsole/ui/ConsoleButton.h"
#include "devconsole/ui/ConsolePropertyLayout.h"
#include "devconsole/ui/DevConsoleSceneTypes.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/UiSceneTypes.h"

using namespace Platform;

namespace {

/// 1,000 children with their own sizes under `object`.
void AddCells(GameObject& object) {
    for (int i = 0; i < 1000; ++i) {
        auto& child = object.CreateChild("Cell");
        child.AddComponent<RectTransform>();
        auto& element = child.AddComponent<LayoutElement>();
        element.MinWidth = static_cast<float>(20 + i % 7);
        element.PreferredWidth = static_cast<float>(60 + i % 13);
        element.PreferredHeight = static_cast<float>(30 + i % 5);
    }
}

void BM_ColumnsPass(benchmark::State& state) {
    FrameLoop::Reset();
    auto& object = GameObject::Create("Columns");
    auto& rect = object.AddComponent<RectTransform>();
    rect.SetSizeDelta({1000, 20000});
    auto& layout = object.AddComponent<Vornis::DevConsole::UI::ColumnsLayout>();
    layout.SetColumnsCount(3);
    layout.SetSpacing(4);
    AddCells(object);
    for (auto _ : state) LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    FrameLoop::Reset();
}
BENCHMARK(BM_ColumnsPass)->Unit(benchmark::kMicrosecond);

void BM_VerticalGroupPass(benchmark::State& state) {
    FrameLoop::Reset();
    auto& object = GameObject::Create("Column");
    auto& rect = object.AddComponent<RectTransform>();
    rect.SetSizeDelta({1000, 40000});
    auto& group = object.AddComponent<VerticalLayoutGroup>();
    group.ChildControlWidth = group.ChildControlHeight = true;
    group.Spacing = 4;
    AddCells(object);
    for (auto _ : state) LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    FrameLoop::Reset();
}
BENCHMARK(BM_VerticalGroupPass)->Unit(benchmark::kMicrosecond);

void BM_TitleCheck(benchmark::State& state) {
    FrameLoop::Reset();
    UiSceneTypes::Register();
    Vornis::DevConsole::UI::DevConsoleSceneTypes::Register();
    using namespace Vornis::DevConsole::UI;
    auto& window = ConsoleVertictalLayout::Create();
    std::vector<ConsolePropertyLayout*> rows;
    for (int i = 0; i < 500; ++i) {
        auto& row = AddPropertyLayout(window, "Row");
        AddButton(row, "Go").SetInteractable(i % 2 == 0);
        rows.push_back(&row);
    }
    for (auto* row : rows) row->CheckTitle();  // settles the titles
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        const auto before = BenchSupport::Allocations();
        for (auto* row : rows) row->CheckTitle();
        allocations += BenchSupport::Allocations() - before;
    }
    state.counters["allocations_per_check"] = benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    FrameLoop::Reset();
}
BENCHMARK(BM_TitleCheck)->Unit(benchmark::kMicrosecond);

}  // namespace
