// A level photo's pixels at 1024 x 1024: a camera drawing a room-like scene on the CPU, the PNG
// encoding of the result and its BC1 compression, each held to its time limit.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/support/RatioReport.h"
#include "platform/render/GpuResources.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture2D.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Camera.h"

namespace {

using namespace Platform;

// Side of the square render target and of the photo. Both use it, so the pixels are read one to
// one.
constexpr int Size = 1024;

/// Floor, back wall and a dozen boxes in front of an orthographic camera, each its own colour.
Camera& Room() {
    // Clears what an earlier benchmark left, as each of the three builds its own room in the same
    // process.
    FrameLoop::Reset();
    const auto colour = [](float r, float g, float b) {
        auto material = std::make_shared<Material>("Colour");
        material->SetColor(Material::PropertyToID("_Color"), Color{r, g, b, 1});
        return material;
    };
    // The mesh name also serves as the object's name. The material is taken by value and moved on,
    // so each object gets the one made for it.
    const auto add = [&](const char* mesh, Vector3 position, Vector3 scale, std::shared_ptr<Material> material) {
        auto& object = GameObject::Create(mesh);
        object.GetTransform().SetPosition(position);
        object.GetTransform().SetLocalScale(scale);
        object.AddComponent<MeshFilter>().SetSharedMesh(Mesh::BuiltIn(mesh));
        object.AddComponent<MeshRenderer>().SetSharedMaterial(std::move(material));
    };
    add("Quad", {0, 0, 5}, {12, 12, 1}, colour(0.8f, 0.7f, 0.6f));
    add("Quad", {0, -3, 2}, {12, 6, 1}, colour(0.4f, 0.3f, 0.2f));
    // Lays the boxes out in four columns and three rows: i % 4 is the column and i / 4 the row.
    // For i = 5 both are 1, which gives x = -1.5 and y = 0.
    for (int i = 0; i < 12; ++i)
        add("Cube", {-4.5f + static_cast<float>(i % 4) * 3, -2.5f + static_cast<float>(i / 4) * 2.5f, 0}, {1.5f, 1.5f, 1.5f},
            colour(0.1f * static_cast<float>(i % 10), 0.5f, 0.9f));
    auto& object = GameObject::Create("Camera");
    object.GetTransform().SetPosition({0, 0, -10});
    auto& camera = object.AddComponent<Camera>();
    camera.SetOrthographic(true);
    camera.SetOrthographicSize(6);
    camera.SetTargetTexture(std::make_shared<RenderTexture>(Size, Size, 16));
    return camera;
}

// Draws the camera's view and copies it into a new texture. The order matters: ReadPixels takes
// its data from the active render texture, so the target must be drawn and made active first.
// Setting it back to null keeps later reads from hitting this target by accident.
std::shared_ptr<Texture2D> Photo(Camera& camera) {
    camera.Render();
    RenderTexture::SetActive(camera.TargetTexture());
    // Three bytes per pixel without alpha, so 3,145,728 bytes at this size.
    auto photo = std::make_shared<Texture2D>(Size, Size, TextureFormat::RGB24, false);
    photo->ReadPixels({0, 0, static_cast<float>(Size), static_cast<float>(Size)}, 0, 0);
    RenderTexture::SetActive(nullptr);
    return photo;
}

// Measures the whole of Photo: drawing, creating the texture and reading the pixels back, not just
// the drawing.
void PhotoRender(benchmark::State& state) {
    auto& camera = Room();
    for (auto _ : state) benchmark::DoNotOptimize(Photo(camera));
}

// Photographs the room once before the loop; encoding leaves the photo as it was, so all passes
// use it.
void PngEncode(benchmark::State& state) {
    const auto photo = Photo(Room());
    for (auto _ : state) benchmark::DoNotOptimize(photo->EncodeToPNG());
}

void Bc1Compress(benchmark::State& state) {
    const auto photo = Photo(Room());
    for (auto _ : state) {
        state.PauseTiming();
        // Compress changes the texture in place, so each pass needs an uncompressed copy. The
        // copying is kept off the clock; with a single shared texture, later passes would start
        // from compressed data.
        Texture2D copy(*photo);
        state.ResumeTiming();
        copy.Compress(false);
        benchmark::DoNotOptimize(copy.GetRawTextureData());
    }
}

}  // namespace

int main(int argc, char** argv) {
    for (auto* run : {benchmark::RegisterBenchmark("PhotoRender", PhotoRender), benchmark::RegisterBenchmark("PngEncode", PngEncode),
                      benchmark::RegisterBenchmark("Bc1Compress", Bc1Compress)})
        BenchSupport::Repeated(run->Unit(benchmark::kMillisecond));
    // No ratios are asked for here, so that list is empty. The second list holds each benchmark's
    // own limit, under the names registered above.
    return BenchSupport::RunWithRatios(argc, argv, {}, {{"PhotoRender", "", 50.0}, {"PngEncode", "", 100.0}, {"Bc1Compress", "", 25.0}});
}
