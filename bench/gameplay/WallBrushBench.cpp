// The wall brush's coverage work (the paint mask's drawing is not in it).
//
// BM_WorstMoveOnA320TileWall: a wall of 40 columns of 8 rows; a move of just under 0.5 mask units (50 fill
// stamps and the end stamp) across a tile, each stamp erasing its tile's points and those of the
// neighbours it reaches among all 320 tiles. Target (with the drawing): under 1 ms.
// BM_OneTouch: one touch start in the middle of a tile of that wall.
#include <benchmark/benchmark.h>

#include "gameplay/customisation/WallBrush.h"

namespace {

Game::WallBrush Wall320() {
    Game::WallBrush brush;
    const auto mask = Game::WallPaintMask::ForWall(40, 8);
    for (int column = 0; column < 40; ++column)
        for (int row = 0; row < 8; ++row) brush.AddTile(mask.CellOf(column, row));
    return brush;
}

void BM_WorstMoveOnA320TileWall(benchmark::State& state) {
    const auto* paint = reinterpret_cast<const Game::RedecorLibraryObject*>(0x10);
    auto brush = Wall320();
    for (auto _ : state) {
        // A fresh wall each time, made (and the last one freed) outside the timing.
        state.PauseTiming();
        brush = Wall320();
        brush.TouchStart(100, {-0.5f, 0.0f}, paint);
        state.ResumeTiming();
        // 0.5 mask units are 5 cells: from the tile's left edge along its row.
        auto result = brush.TouchMove(100, {4.49f, 0.0f}, paint);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_WorstMoveOnA320TileWall)->Unit(benchmark::kMicrosecond);

void BM_OneTouch(benchmark::State& state) {
    const auto* paint = reinterpret_cast<const Game::RedecorLibraryObject*>(0x10);
    auto brush = Wall320();
    for (auto _ : state) {
        state.PauseTiming();
        brush = Wall320();
        state.ResumeTiming();
        auto result = brush.TouchStart(100, {0.0f, 0.0f}, paint);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_OneTouch)->Unit(benchmark::kNanosecond);

}  // namespace
