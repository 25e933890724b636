// One scroll pass over 500 decoration cells in a vertical grid of four columns: each cell's
// visibility test against the viewport (its icon holder shown or hidden) and its seen test.
// Target: under 0.2 ms.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "catalogue/DecorationUIItem.h"
#include "decor/StuffLibrary.h"
#include "platform/core/Console.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace {

using Platform::GameObject;

void Corner(Platform::RectTransform& rect, Platform::Vector2 at, Platform::Vector2 size) {
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetPivot({0, 0});
    rect.SetAnchoredPosition(at);
    rect.SetSizeDelta(size);
}

void ScrollPassOver500DecorationCells(benchmark::State& state) {
    Platform::Console::SetPrinting(false);
    auto& root = GameObject::Create("List");
    Corner(root.AddComponent<Platform::RectTransform>(), {0, 0}, {1040, 1260});
    auto& viewport = root.CreateChild("Viewport");
    Corner(viewport.AddComponent<Platform::RectTransform>(), {0, 0}, {1040, 1260});
    auto& scroll = viewport.AddComponent<Platform::ScrollRect>();
    scroll.SetHorizontal(false);
    auto& grid = viewport.CreateChild("Grid");
    auto& gridRect = grid.AddComponent<Platform::RectTransform>();
    Corner(gridRect, {0, 0}, {1040, 1260});
    scroll.SetContent(&gridRect);
    std::vector<Game::DecorationUIItem*> cells;
    for (int i = 0; i < 500; ++i) {
        auto& object = grid.CreateChild("Cell");
        // Rows from the top down, most of them below the viewport.
        Corner(object.AddComponent<Platform::RectTransform>(),
               {18.0f + 254.0f * (i % 4), 1260.0f - 254.0f * (i / 4 + 1)}, {236, 236});
        auto& cell = object.AddComponent<Game::DecorationUIItem>();
        auto& holder = object.CreateChild("item_icon");
        cell._item_icon = &holder.AddComponent<Platform::RectTransform>();
        auto slot = std::make_shared<Game::DecorationLibrarySlot>("slot_" + std::to_string(i));
        cell.Init(slot, 3, false);
        cells.push_back(&cell);
    }
    for (auto _ : state) {
        for (auto* cell : cells) {
            cell->StartLoadingIfNeededAndVisible(scroll);
            cell->MarkAsSeenIfNeeded(scroll);
        }
        benchmark::ClobberMemory();
    }
    Platform::Object::Destroy(&root);
}

BENCHMARK(ScrollPassOver500DecorationCells)->Unit(benchmark::kMicrosecond);

}  // namespace
