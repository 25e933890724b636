// A 1280 x 720 frame as a player sees it: a full room (floor, walls, 30 shelves, 300 items) in
// perspective with the HUD over it, drawn on the CPU; and one screenshot of it written as a PNG.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "bench/support/CanvasElement.h"
#include "bench/support/RatioReport.h"
#include "platform/device/Screen.h"
#include "platform/frame/ScreenFrame.h"
#include "platform/render/GpuResources.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/storage/FileSystem.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

using namespace Platform;

constexpr int Width = 1280, Height = 720;

std::shared_ptr<Material> Colour(float r, float g, float b) {
    auto material = std::make_shared<Material>("Colour");
    material->SetColor(Material::PropertyToID("_Color"), Color{r, g, b, 1});
    return material;
}

void Add(const char* mesh, Vector3 position, Vector3 scale, std::shared_ptr<Material> material) {
    auto& object = GameObject::Create(mesh);
    object.GetTransform().SetPosition(position);
    object.GetTransform().SetLocalScale(scale);
    object.AddComponent<MeshFilter>().SetSharedMesh(Mesh::BuiltIn(mesh));
    object.AddComponent<MeshRenderer>().SetSharedMaterial(std::move(material));
}

using BenchSupport::CanvasElement;

/// The room: a floor, three walls, 30 shelves in three rows on the walls and 300 items, ten on
/// each shelf; over it the HUD: four counters (sliced frame, icon, amount), a progress bar and
/// five buttons with their labels.
void Room() {
    FrameLoop::Reset();
    Screen::SetCurrentResolution({Width, Height, {60, 1}});
    Add("Plane", {0, 0, 0}, {2, 1, 2}, Colour(0.55f, 0.45f, 0.35f));
    Add("Quad", {0, 4, 8}, {16, 8, 1}, Colour(0.85f, 0.8f, 0.7f));
    for (const float side : {-8.0f, 8.0f}) {
        auto& wall = GameObject::Create("Wall");
        wall.GetTransform().SetPosition({side, 4, 0});
        wall.GetTransform().SetEulerAngles({0, 90, 0});
        wall.GetTransform().SetLocalScale({16, 8, 1});
        wall.AddComponent<MeshFilter>().SetSharedMesh(Mesh::BuiltIn("Quad"));
        wall.AddComponent<MeshRenderer>().SetSharedMaterial(Colour(0.8f, 0.75f, 0.7f));
    }
    std::vector<std::shared_ptr<Material>> items;
    for (int i = 0; i < 12; ++i) items.push_back(Colour(0.08f * static_cast<float>(i), 0.4f + 0.04f * static_cast<float>(i), 0.9f - 0.06f * static_cast<float>(i)));
    const auto wood = Colour(0.45f, 0.3f, 0.2f);
    for (int shelf = 0; shelf < 30; ++shelf) {
        const float x = -7.0f + static_cast<float>(shelf % 10) * 1.55f, y = 1.0f + static_cast<float>(shelf / 10) * 2.0f;
        Add("Cube", {x, y, 7.4f}, {1.4f, 0.1f, 0.8f}, wood);
        for (int item = 0; item < 10; ++item)
            Add("Cube", {x - 0.6f + static_cast<float>(item) * 0.13f, y + 0.2f, 7.2f + static_cast<float>(item % 3) * 0.2f}, {0.11f, 0.3f, 0.15f},
                items[static_cast<std::size_t>(shelf + item) % items.size()]);
    }
    auto& cameraObject = GameObject::Create("Camera");
    cameraObject.GetTransform().SetPosition({0, 6, -9});
    cameraObject.GetTransform().LookAt({0, 2.5f, 6});
    auto& camera = cameraObject.AddComponent<Camera>();
    camera.SetMain(true);
    camera.SetFieldOfView(55);
    camera.SetBackgroundColor(Color{0.2f, 0.2f, 0.25f, 1});

    auto& canvas = GameObject::Create("Hud");
    canvas.AddComponent<RectTransform>().SetSizeDelta({Width, Height});
    canvas.AddComponent<Canvas>().SetSortingOrder(10);
    auto frame = std::make_shared<Texture2D>(16, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) frame->SetPixel(x, y, x < 3 || y < 3 || x > 12 || y > 12 ? Color32{60, 40, 30, 255} : Color32{250, 240, 220, 230});
    auto sliced = Sprite::Create(frame, {0, 0, 16, 16}, {0.5f, 0.5f}, 100);
    sliced->SetBorder({3, 3, 3, 3});
    const auto icon = Sprite::FromWholeTexture(frame);
    for (int counter = 0; counter < 4; ++counter) {
        const float x = 20.0f + static_cast<float>(counter) * 250.0f;
        auto& back = CanvasElement(canvas, {x, 650, 220, 56}).AddComponent<Image>();
        back.SetSprite(sliced);
        back.SetImageType(ImageType::Sliced);
        CanvasElement(canvas, {x + 6, 656, 44, 44}).AddComponent<Image>().SetSprite(icon);
        auto& amount = CanvasElement(canvas, {x + 60, 660, 150, 36}).AddComponent<Text>();
        amount.SetText(std::to_string(1250 * (counter + 1)));
        amount.SetColor(Color{0.1f, 0.1f, 0.1f, 1});
    }
    auto& bar = CanvasElement(canvas, {440, 610, 400, 24}).AddComponent<Image>();
    bar.SetColor(Color{0.3f, 0.8f, 0.3f, 1});
    bar.SetImageType(ImageType::Filled);
    bar.SetFillAmount(0.6f);
    for (int button = 0; button < 5; ++button) {
        auto& back = CanvasElement(canvas, {140.0f + static_cast<float>(button) * 210.0f, 20, 180, 80}).AddComponent<Image>();
        back.SetSprite(sliced);
        back.SetImageType(ImageType::Sliced);
        CanvasElement(canvas, {150.0f + static_cast<float>(button) * 210.0f, 40, 160, 40}).AddComponent<Text>().SetText("Button " + std::to_string(button + 1));
    }
}

void FullRoomFrameWithHud(benchmark::State& state) {
    Room();
    RenderTexture target(Width, Height, 24);
    for (auto _ : state) {
        ScreenFrame::Draw(target);
        benchmark::DoNotOptimize(target.PixelData());
    }
}

void ScreenshotWritten(benchmark::State& state) {
    Room();
    const auto folder = std::filesystem::temp_directory_path() / ("screen-frame-bench-" + std::to_string(getpid()));
    FileSystem::CreateFolders(folder.string());
    const auto path = (folder / "000001-level-start-Level_1.png").string();
    for (auto _ : state) FileSystem::WriteAllBytesAtomic(path, ScreenFrame::Capture(Width, Height)->EncodeToPNG());
    std::filesystem::remove_all(folder);
}

}  // namespace

int main(int argc, char** argv) {
    for (auto* run : {benchmark::RegisterBenchmark("FullRoomFrameWithHud", FullRoomFrameWithHud),
                      benchmark::RegisterBenchmark("ScreenshotWritten", ScreenshotWritten)})
        BenchSupport::Repeated(run->Unit(benchmark::kMillisecond));
    return BenchSupport::RunWithRatios(argc, argv, {}, {{"FullRoomFrameWithHud", "", 16.0}, {"ScreenshotWritten", "", 50.0}});
}
