// The wall brush: its coverage work and its drawing into the 1024 x 1024 paint mask.
//
// BM_WorstMoveOnA320TileWall: a wall of 40 columns of 8 rows; a move of just under 0.5 mask units (50 fill
// stamps and the end stamp) across a tile, each stamp erasing its tile's points and those of the
// neighbours it reaches among all 320 tiles (coverage only).
// BM_WorstMoveDrawnOnA320TileWall: the same move with its 51 stamps drawn in one command list, as
// a touch move does. Target: under 1 ms.
// BM_OneTouch: one touch start in the middle of a tile of that wall (coverage only).
// BM_OneStamp: one brush stamp drawn into the mask (about 52 x 52 texels turned); texels/s counts
// the stamp's cell of 51.2 x 51.2 texels.
// BM_EditStart: the mask cleared and the 320 tiles' cells filled, as an edit of a finished wall
// starts. Target: under 2 ms.
#include <benchmark/benchmark.h>

#include "gameplay/customisation/WallBrush.h"
#include "gameplay/customisation/WallBrushTile.h"
#include "platform/math/Color.h"
#include "platform/render/GpuResources.h"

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

void DrawStamps(const std::vector<Platform::Vector2>& stamps, const Platform::Color& paint) {
    Game::WallBrushTile::DrawToMask(
        [&](Platform::CommandBuffer& commands) {
            for (const auto p : stamps) Game::WallBrushTile::RecordStamp(commands, p);
        },
        &paint);
}

void BM_WorstMoveDrawnOnA320TileWall(benchmark::State& state) {
    Game::WallBrushTile::RegisterShaders();
    const auto* paint = reinterpret_cast<const Game::RedecorLibraryObject*>(0x10);
    const Platform::Color colour(0.8f, 0.3f, 0.2f, 1.0f);
    auto brush = Wall320();
    for (auto _ : state) {
        state.PauseTiming();
        brush = Wall320();
        brush.TouchStart(100, {-0.5f, 0.0f}, paint);
        state.ResumeTiming();
        const auto result = brush.TouchMove(100, {4.49f, 0.0f}, paint);
        DrawStamps(result.stamps, colour);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_WorstMoveDrawnOnA320TileWall)->Unit(benchmark::kMicrosecond);

void BM_OneStamp(benchmark::State& state) {
    Game::WallBrushTile::RegisterShaders();
    const Platform::Color colour(0.8f, 0.3f, 0.2f, 1.0f);
    const std::vector<Platform::Vector2> one{{0.1f, -0.3f}};
    for (auto _ : state) DrawStamps(one, colour);
    state.counters["texels/s"] = benchmark::Counter(51.2 * 51.2 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_OneStamp)->Unit(benchmark::kNanosecond);

void BM_EditStart(benchmark::State& state) {
    Game::WallBrushTile::RegisterShaders();
    const auto mask = Game::WallPaintMask::ForWall(40, 8);
    const Platform::Color colour(0.8f, 0.3f, 0.2f, 1.0f);
    for (auto _ : state) {
        Game::WallBrushTile::ClearPaintTexture();
        for (int column = 0; column < 40; ++column)
            for (int row = 0; row < 8; ++row) Game::WallBrushTile::FillCell(mask.CellOf(column, row), colour, &colour);
    }
}
BENCHMARK(BM_EditStart)->Unit(benchmark::kMicrosecond);

}  // namespace
