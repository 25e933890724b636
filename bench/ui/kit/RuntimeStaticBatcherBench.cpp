// Batching a room's worth of still objects: 1,000 cubes (24 vertices each) in 4 materials
// merged into one mesh of 4 sub-meshes, optimised. The target is under 10 ms a batch.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "ui/kit/RuntimeStaticBatcher.h"

using namespace Platform;

namespace {

void BM_BatchThousandSourcesInFourMaterials(benchmark::State& state) {
    FrameLoop::Reset();
    std::vector<std::shared_ptr<Material>> materials;
    // Four separate objects under the same name: the sources share them by pointer, 250 sources to
    // each.
    for (int i = 0; i < 4; ++i) materials.push_back(std::make_shared<Material>("material"));
    // A copy of the built-in cube, made once and shared by all the sources.
    const auto cube = std::make_shared<Mesh>(*Mesh::BuiltIn("Cube"));
    auto& root = GameObject::Create("Batch");
    auto& batcher = root.AddComponent<Wendax::UI::RuntimeStaticBatcher>();
    auto& sources = root.CreateChild("Sources");
    batcher.SetSourcesRoot(&sources);
    for (int i = 0; i < 1000; ++i) {
        auto& object = sources.CreateChild("Source");
        // Spreads the cubes over a 10 by 10 by 10 grid, one to a cell: source 537 lands at (7, 5,
        // 3). Each is also turned by its own index in degrees, so the transforms differ from
        // source to source.
        object.GetTransform().SetLocalPosition({static_cast<float>(i % 10), static_cast<float>(i / 100), static_cast<float>(i / 10 % 10)});
        object.GetTransform().SetLocalEulerAngles({0, static_cast<float>(i), 0});
        object.AddComponent<MeshFilter>().SetSharedMesh(cube);
        object.AddComponent<MeshRenderer>().SetSharedMaterial(materials[static_cast<std::size_t>(i % 4)]);
    }
    for (auto _ : state) {
        batcher.Batch();
        // The root is given no MeshFilter here, so this relies on the batcher having provided one
        // that holds the merged mesh.
        benchmark::DoNotOptimize(root.GetComponent<MeshFilter>()->SharedMesh()->Vertices().data());
    }
    // Read once after the timing, as a check on the work done: 1,000 cubes of 24 vertices should
    // show 24,000.
    state.counters["vertices"] = static_cast<double>(root.GetComponent<MeshFilter>()->SharedMesh()->Vertices().size());
    FrameLoop::Reset();
}
BENCHMARK(BM_BatchThousandSourcesInFourMaterials)->Unit(benchmark::kMillisecond);

}  // namespace
