// BM_LoadRoomDocument: the shipped first room's scene document (about 200 objects: the room's
// shelves and furniture, the camera, the effect pools) read and made into a new scene with its
// components and fields, each object waking. Target: under 20 ms. Its materials are registered
// by name, so the asset store is not part of the figure; "objects" is reported.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "gameplay/GameplaySceneTypes.h"
#include "platform/assets/Asset.h"
#include "platform/core/Console.h"
#include "platform/physics/PhysicsMaterial.h"
#include "platform/render/Material.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneFields.h"
#include "platform/scene/SceneManager.h"

namespace {

std::vector<std::uint8_t> ReadDocument() {
    std::ifstream file(std::string(GAME_SOURCE_CONTENT_DIR) + "/assets/Scenes_1/Level_1.json", std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::size_t CountObjects(const Platform::GameObject& object) {
    std::size_t count = 1;
    for (std::size_t i = 0; i < object.ChildCount(); ++i) count += CountObjects(object.GetChild(i));
    return count;
}

void BM_LoadRoomDocument(benchmark::State& state) {
    Platform::FrameLoop::Reset();
    Platform::Console::SetPrinting(false);
    Game::GameplaySceneTypes::RegisterWithLowerLayers();
    for (const char* material : {"wood", "cabinet", "radiator_paint"})
        Platform::SceneResources::Register("Material", material, std::make_shared<Platform::Material>(material));
    for (const char* material : {"floor_surface", "wall_surface"})
        Platform::SceneResources::Register("PhysicsMaterial", material, std::make_shared<Platform::PhysicsMaterial>(Platform::PhysicsMaterial{material}));
    const auto bytes = ReadDocument();
    if (bytes.empty()) {
        state.SkipWithError("the Level_1 document cannot be read");
        return;
    }
    std::size_t objects = 0;
    for (auto _ : state) {
        const Platform::Assets::SceneAsset asset("Level_1", bytes);
        auto& scene = Platform::SceneManager::CreateScene("Level_1");
        const auto roots = asset.CreateRoots(scene);
        benchmark::DoNotOptimize(roots.data());
        state.PauseTiming();
        objects = 0;
        for (const auto* root : roots) objects += CountObjects(*root);
        Platform::SceneManager::UnloadScene(scene);
        Platform::FrameLoop::Instance().RunFrame();  // frees it
        state.ResumeTiming();
    }
    state.counters["objects"] = static_cast<double>(objects);
}

}  // namespace

BENCHMARK(BM_LoadRoomDocument)->Unit(benchmark::kMillisecond);
