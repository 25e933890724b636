// One brush stamp of a dirty window: a touch on a tile draws the brush into the window's
// 512 × 512 red-only clean mask through an executed command list (the CPU brush program writing
// its coverage as a maximum inside the tile) and wipes the tile's checkpoints under it. Target:
// under 20 µs a stamp.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "decor/RecycleLibrary.h"
#include "gameplay/renovation/cleaning/CleanBrush.h"
#include "gameplay/renovation/cleaning/DirtyWindow.h"
#include "gameplay/renovation/cleaning/DirtyWindowTile.h"
#include "platform/render/GpuResources.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

using namespace Platform;

namespace {

void BM_WindowBrushStamp(benchmark::State& state) {
    FrameLoop::Reset();
    Game::CleanBrush::RegisterShader();
    const std::string json = R"({"_categories": []})";
    Game::RecycleLibrary::SetInstance(std::make_shared<Game::RecycleLibrary>("RecycleLibrary", std::vector<std::uint8_t>(json.begin(), json.end())));
    auto& object = GameObject::Create("window");
    auto& tileObject = object.CreateChild("tile");
    tileObject.AddComponent<MeshFilter>();
    tileObject.AddComponent<MeshRenderer>();
    auto& tile = tileObject.AddComponent<Game::DirtyWindowTile>();
    auto& window = object.AddComponent<Game::DirtyWindow>();
    window.InitAfterGeneration();
    // A piece of a tenth of the texture, as the shipped sheets have.
    tile.Init(window, 0, {0.45f, 0.45f}, {0.55f, 0.55f}, {});
    tile.SetEnabled(true);
    float x = -0.4f;
    for (auto _ : state) {
        tile.OnTouchMove({}, tile.GetTransform().TransformPoint({x, 0.1f, 0.0f}), {});
        x = x > 0.4f ? -0.4f : x + 0.05f;
        // The checkpoints come back so that every stamp has some to wipe.
        if (tile.TileCheckpoints().CheckpointsCount() < 10) tile.Init(window, 0, {0.45f, 0.45f}, {0.55f, 0.55f}, {});
    }
    benchmark::DoNotOptimize(window.CleanTexture()->GetPixel(256, 256));
    Object::DestroyImmediate(&object);
}
BENCHMARK(BM_WindowBrushStamp);

}  // namespace
