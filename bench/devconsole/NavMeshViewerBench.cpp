// The navigation-mesh overlay of a camera.
//
// BM_NavMeshViewerFrame: one render of a 512 x 512 camera whose NavMeshViewer draws a baked mesh
// of at least 10,000 triangles (the mesh's triangulation read, every triangle given in immediate
// mode and filled on the CPU). Target: under 2 ms a frame.
#include <benchmark/benchmark.h>

#include <memory>

#include "devconsole/pages/NavMeshViewer.h"
#include "platform/core/Console.h"
#include "platform/navigation/NavMeshSurface.h"
#include "platform/render/GL.h"
#include "platform/render/GpuResources.h"
#include "platform/render/Material.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Camera.h"

using namespace Platform;

namespace {

constexpr int Islands = 72;  // a side of the grid of separate walkable boxes
constexpr float Spacing = 4.0f;
constexpr std::size_t MinimumTriangles = 10'000;

void BM_NavMeshViewerFrame(benchmark::State& state) {
    FrameLoop::Reset();
    Console::SetPrinting(false);
    {
        auto& scene = SceneManager::CreateScene("Nav");
        SceneManager::SetActiveScene(scene);
        auto& surface = GameObject::Create("Surface").AddComponent<NavMeshSurface>();
        auto& geometry = GameObject::Create("Boxes").AddComponent<NavMeshGeometry>();
        const float half = Islands * Spacing * 0.5f;
        for (int x = 0; x < Islands; ++x)
            for (int z = 0; z < Islands; ++z)
                geometry.AddBox({x * Spacing - half, 0.5f + 0.1f * static_cast<float>((x * 7 + z * 3) % 5), z * Spacing - half}, {3, 1, 3});
        surface.BuildNavMesh();
        const auto mesh = NavMesh::CalculateTriangulation();
        if (mesh.areas.size() < MinimumTriangles) {
            state.SkipWithError("the baked mesh is smaller than 10,000 triangles");
            return;
        }

        auto& object = GameObject::Create("Camera");
        object.GetTransform().SetPosition({0, 50, 0});
        object.GetTransform().SetLocalEulerAngles({90, 0, 0});
        auto& camera = object.AddComponent<Camera>();
        camera.SetOrthographic(true);
        camera.SetOrthographicSize(half);
        camera.SetTargetTexture(std::make_shared<RenderTexture>(512, 512, 16));
        auto& viewer = object.AddComponent<Wendax::NavMeshViewer>();
        viewer.SetMaterial(std::make_shared<Material>("NavMesh"));
        viewer.SetWalkableColor({0, 1, 0, 0.5f});
        viewer.SetOffset({0, 0.05f, 0});
        camera.Render();  // buffers grown

        for (auto _ : state) {
            camera.Render();
            benchmark::DoNotOptimize(GL::Recorded().data());
        }
        state.counters["triangles"] = static_cast<double>(mesh.areas.size());
    }
    Console::SetPrinting(true);
    FrameLoop::Reset();
}
BENCHMARK(BM_NavMeshViewerFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
