// Rendering one furniture model (a sofa of a dozen boxes) into a 256 x 256 cell of the icon
// atlas: the copy made, stripped, posed and fitted, the camera's render into a temporary texture,
// the copy into the atlas and the copy's removal. Target: under 2 ms.
#include <benchmark/benchmark.h>

#include <memory>

#include "catalogue/IconRenderers.h"
#include "economy/Layers.h"
#include "platform/core/Console.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture2D.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Camera.h"

namespace {

using Platform::GameObject;

GameObject& Sofa() {
    auto& sofa = GameObject::Create("Sofa");
    sofa.SetActive(false);
    const auto box = Platform::Mesh::BuiltIn("Cube");
    const auto fabric = std::make_shared<Platform::Material>("fabric");
    fabric->SetColor(Platform::Material::PropertyToID("_Color"), {0.6f, 0.3f, 0.2f, 1});
    for (int i = 0; i < 12; ++i) {
        auto& part = sofa.CreateChild("part");
        part.GetTransform().SetLocalPosition({-1.0f + 0.2f * i, 0.4f + 0.05f * (i % 3), 0.0f});
        part.GetTransform().SetLocalScale({0.3f, 0.8f, 0.9f});
        part.AddComponent<Platform::MeshFilter>().SetSharedMesh(box);
        part.AddComponent<Platform::MeshRenderer>().SetSharedMaterial(fabric);
    }
    return sofa;
}

void RenderOneIconIntoTheAtlas(benchmark::State& state) {
    Platform::Console::SetPrinting(false);
    auto& root = GameObject::Create("FurnitureRenderer");
    auto& renderer = root.AddComponent<Game::Furniture3Dto2DRenderer>();
    auto& cameraObject = root.CreateChild("Camera");
    cameraObject.GetTransform().SetLocalPosition({0, 0, -1000});
    auto& camera = cameraObject.AddComponent<Platform::Camera>();
    camera.SetOrthographic(true);
    camera.SetOrthographicSize(128);
    camera.SetNearClipPlane(1);
    camera.SetFarClipPlane(3000);
    camera.SetClearFlags(Platform::CameraClearFlags::SolidColor);
    camera.SetBackgroundColor({0, 0, 0, 0});
    camera.SetCullingMask(static_cast<int>(Game::Layers::Mask(Game::Layers::Render3Dto2D())));
    renderer._camera = &camera;
    renderer._holder = &root.CreateChild("Holder");
    root.SetActive(false);
    const auto& sofa = Sofa();
    Platform::Texture2D atlas(1024, 1024, Platform::TextureFormat::RGBA32, false);
    int cell = 0;
    for (auto _ : state) {
        renderer.RenderModelToTexture(sofa, Game::RedecorCategoryType::Sofa, atlas, (cell / 4 % 4) * 256, (cell % 4) * 256, 256, 256);
        ++cell;
        // The drawn copies go at the end of the frame, as in the game.
        Platform::FrameLoop::Instance().RunFrames(1);
    }
    benchmark::DoNotOptimize(atlas.GetPixel(128, 128));
}
BENCHMARK(RenderOneIconIntoTheAtlas)->Unit(benchmark::kMillisecond);

}  // namespace
