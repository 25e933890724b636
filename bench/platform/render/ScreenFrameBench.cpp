// A 1280 x 720 frame as a player sees it: a full room (floor, walls, 30 shelves, 300 items) in
// perspective with the HUD over it, drawn on the CPU; one screenshot of it written as a PNG; and a
// 1080 x 1920 frame of the city map with its HUD, every button, counter and pin showing the
// picture the build made of its sprite, with what one such frame allocates once the pictures are
// loaded (the counter "allocations_per_frame", which must be 0).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "bench/support/AllocationCounter.h"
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

/// An image of a sprite known by name, as the content's are.
Image& Named(GameObject& parent, Rect area, const char* sprite, Color tint = Color::white) {
    auto& image = CanvasElement(parent, area).AddComponent<Image>();
    image.SetSprite(std::make_shared<const Sprite>(sprite));
    image.SetColor(tint);
    return image;
}

Text& Label(GameObject& parent, Rect area, const std::string& text) {
    auto& label = CanvasElement(parent, area).AddComponent<Text>();
    label.SetText(text);
    return label;
}

/// The city map from above (the ground, 24 plots and their buildings) and, over it, the map's HUD
/// as the game lays it out at 1080 x 1920: four currency counters and the energy counter (framed,
/// each with its currency's picture and amount), the settings button, twelve pins, the play
/// button with its energy and level, and the five side and bottom buttons.
void Map() {
    constexpr int MapWidth = 1080, MapHeight = 1920;
    FrameLoop::Reset();
    Screen::SetCurrentResolution({MapWidth, MapHeight, {60, 1}});
    // As the map's camera sees the city: straight down, orthographic, twenty units from top to
    // bottom, over the ground, twelve plots in four rows and what stands on them.
    Add("Plane", {0, 0, 0}, {2.4f, 1, 4}, Colour(0.36f, 0.58f, 0.33f));
    for (int plot = 0; plot < 12; ++plot) {
        const float x = -6.0f + static_cast<float>(plot % 3) * 6.0f, z = -9.0f + static_cast<float>(plot / 3) * 6.0f;
        Add("Cube", {x, 0.05f, z}, {5.4f, 0.1f, 5.4f}, Colour(0.42f + 0.01f * static_cast<float>(plot % 5), 0.43f, 0.45f));
        Add("Cube", {x - 1, 1, z + 1}, {2.2f, 2, 2}, Colour(0.9f, 0.64f, 0.24f + 0.02f * static_cast<float>(plot % 7)));
        Add("Cube", {x + 1.6f, 0.4f, z - 1.6f}, {0.8f, 0.8f, 0.8f}, Colour(0.3f, 0.55f, 0.3f));
    }
    auto& cameraObject = GameObject::Create("Camera");
    cameraObject.GetTransform().SetPosition({0, 50, 0});
    cameraObject.GetTransform().SetEulerAngles({90, 0, 0});
    auto& camera = cameraObject.AddComponent<Camera>();
    camera.SetMain(true);
    camera.SetOrthographic(true);
    camera.SetOrthographicSize(10);
    camera.SetFarClipPlane(200);
    camera.SetBackgroundColor(Color{0.18f, 0.3f, 0.47f, 1});

    auto& hud = GameObject::Create("Hud");
    hud.AddComponent<RectTransform>().SetSizeDelta({MapWidth, MapHeight});
    hud.AddComponent<Canvas>().SetSortingOrder(10);
    const char* icons[] = {"gems_small_0", "keys_small_0", "tickets_small_0", "bucks_small_0"};
    for (int counter = 0; counter < 4; ++counter) {
        const float x = 20.0f + static_cast<float>(counter) * 210.0f;
        auto& back = Named(hud, {x, 1800, 200, 80}, "counter_back", Color{0.1f, 0.1f, 0.2f, 0.75f});
        back.SetImageType(ImageType::Sliced);
        Named(hud, {x + 5, 1805, 70, 70}, icons[counter]).SetPreserveAspect(true);
        Label(hud, {x + 80, 1810, 110, 60}, std::to_string(250 * (counter + 1)));
    }
    Named(hud, {20, 1700, 200, 80}, "counter_back", Color{0.1f, 0.2f, 0.1f, 0.75f});
    Named(hud, {25, 1705, 70, 70}, "energy_small").SetPreserveAspect(true);
    Label(hud, {100, 1710, 110, 60}, "5/5");
    Named(hud, {910, 1750, 140, 140}, "button", Color{0.12f, 0.42f, 0.78f, 1});
    Named(hud, {932, 1774, 96, 96}, "icon_gear");
    const char* pins[] = {"map_pin_Lock", "map_pin_Ruined", "map_pin_Timer", "map_pin_Mission", "map_pin_Renovating", "map_pin_Renovated"};
    for (int pin = 0; pin < 12; ++pin)
        Named(hud, {120.0f + static_cast<float>(pin % 4) * 240.0f, 500.0f + static_cast<float>(pin / 4) * 380.0f, 128, 128}, pins[pin % 6]);
    Named(hud, {280, 100, 520, 200}, "map_button_PlayButton");
    Named(hud, {300, 125, 150, 150}, "energy_small").SetPreserveAspect(true);
    Label(hud, {450, 160, 330, 80}, "Level 12");
    const char* buttons[] = {"map_button_Store", "map_button_Catalog", "map_button_Inbox", "map_button_Profile", "map_button_Vote"};
    const Vector2 places[] = {{90, 30}, {810, 30}, {650, 30}, {900, 1100}, {0, 1100}};
    for (int button = 0; button < 5; ++button) Named(hud, {places[button].x, places[button].y, 180, 180}, buttons[button]);
}

void MapFrameWithHud(benchmark::State& state) {
    Map();
    RenderTexture target(1080, 1920, 24);
    // The first frame loads the pictures and lets the frame's buffers grow.
    ScreenFrame::Draw(target);
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        const std::uint64_t before = BenchSupport::Allocations();
        ScreenFrame::Draw(target);
        allocations += BenchSupport::Allocations() - before;
        benchmark::DoNotOptimize(target.PixelData());
    }
    state.counters["allocations_per_frame"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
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
                      benchmark::RegisterBenchmark("ScreenshotWritten", ScreenshotWritten),
                      benchmark::RegisterBenchmark("MapFrameWithHud", MapFrameWithHud)})
        BenchSupport::Repeated(run->Unit(benchmark::kMillisecond));
    return BenchSupport::RunWithRatios(argc, argv, {},
                                       {{"FullRoomFrameWithHud", "", 16.0},
                                        {"ScreenshotWritten", "", 50.0},
                                        {"MapFrameWithHud", "", 8.0},
                                        {"MapFrameWithHud", "allocations_per_frame", 0.0}});
}
