// The trash-items generator on a fresh level attempt.
//
// BM_GenerateTrashOfFiveBoxes: a room of 30 grid shelves of 8 x 8 cells under a camera looking
// down, and five empty trash boxes; one generation draws the five labels, reserves the boxes'
// floor and the cells the camera cannot see, and spreads 5 to 10 items of each box's kind over the
// shelves, every item instantiated from the asset store, snapped, rotated and recorded. The room is
// built and torn down between iterations, untimed. Target: under 20 ms.
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "decor/StuffLibrary.h"
#include "game/camera/RoomCamera.h"
#include "game/level/Level.h"
#include "gameplay/GameplaySceneTypes.h"
#include "gameplay/renovation/generators/Generator_TrashStuff.h"
#include "gameplay/renovation/stage/RenovationLinks.h"
#include "gameplay/renovation/stage/RenovationStage.h"
#include "gameplay/unpacking/boxes/PackBox.h"
#include "gameplay/unpacking/boxes/TrashBox.h"
#include "gameplay/unpacking/shelves/GridShelf.h"
#include "platform/assets/AssetSystem.h"
#include "platform/assets/CatalogBuilder.h"
#include "platform/physics/Collider.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/storage/FileSystem.h"
#include "platform/ui/Camera.h"
#include "state/LevelGenerationData.h"

namespace {

// Times one generation of trash items on a room built afresh for each iteration. The content is
// made once per process: prefab files and a catalog are written to a temporary folder, the asset
// system starts over them, and an item library with matching keys and the generator factory are
// installed. Each iteration then builds a room, passes an empty record to the stage's
// GenerateOrLoad, counts the items recorded per box and destroys the room. The content must exist
// before the first room, whose destructor also uses the library instance.
class BenchLevel final : public Game::Level {};

constexpr int Shelves = 30;
constexpr int Boxes = 5;
constexpr int ItemsPerKind = 12;
// Each kind is joined to "Trash_" to make the tag carried by both the prefab and the library
// entry, so "Paper" gives "Trash_Paper".
const char* const Kinds[] = {"Paper", "Other", "Tech", "Textile", "Metal"};

/// The asset store over a built-in bundle of 60 trash item prefabs, and the item library.
class TrashContent {
public:
    TrashContent() {
        Platform::FrameLoop::Reset(false);
        Game::GameplaySceneTypes::RegisterWithLowerLayers();
        const auto root = Platform::FileSystem::CreateTemporaryFolder("trash-stuff-bench-");
        Platform::FileSystem::CreateFolders(root + "/source/Local");
        std::string assets, entries;
        for (const char* kind : Kinds)
            for (int i = 0; i < ItemsPerKind; ++i) {
                // One string such as "Paper_0" serves as file name, catalog key, prefab guid and
                // library _assetRef. They must stay equal, or a library entry would name an asset
                // that the catalog doesn't list.
                const std::string guid = std::string(kind) + "_" + std::to_string(i);
                std::ofstream(root + "/source/Local/" + guid + ".json")
                    << R"({"Name": ")" << guid << R"(", "Scale": [0.2, 0.2, 0.2], "Components": [{"Type": "MeshFilter", "Mesh": "Cube"},
                          {"Type": "MeshRenderer"}, {"Type": "BoxCollider"}, {"Type": "Stuff", "_guid": ")"
                    << guid << R"(", "_bundleID": 1, "_tags": ["Trash_)" << kind << R"("]}, {"Type": "StuffView"}]})";
                assets += (assets.empty() ? "" : ",") + std::string(R"({"Key": ")") + guid + R"(", "Type": "Prefab", "File": "Local/)" + guid + R"(.json"})";
                entries += (entries.empty() ? "" : ",") + std::string(R"({"_guidString": ")") + guid + R"(", "_bundleID": 1, "_assetRef": ")" +
                           guid + R"(", "_tags": ["Trash_)" + kind + R"("]})";
            }
        // The stream is a temporary, closed at the end of this statement, so the catalog source is
        // complete on disk before Build reads the folder.
        std::ofstream(root + "/source/catalog-source.json")
            << R"({"Version": 1, "Bundles": [{"Name": "Local", "Remote": false, "Assets": [)" << assets << "]}]}";
        Platform::Assets::CatalogBuilder::Build(root + "/source", root + "/out");
        Platform::Assets::AssetSystem::ResetForTests();
        Platform::Assets::AssetSystemSettings settings;
        settings.BuiltInFolder = root + "/out";
        settings.CacheFolder = root + "/cache";
        Platform::Assets::AssetSystem::Configure(settings);
        Platform::Assets::AssetSystem::InitializeAsync().WaitForCompletion();
        const std::string library = R"({"_categories": [{"_name": "Trash", "_objects": [)" + entries + "]}]}";
        Game::StuffLibrary::SetInstance(
            std::make_shared<Game::StuffLibrary>("StuffLibrary", std::vector<std::uint8_t>(library.begin(), library.end())));
        // The factory makes a new list on each call, holding the trash generator alone, so no
        // other generator adds to the measured time.
        Game::RenovationLinks::Install({.Generators = [] {
            std::vector<std::unique_ptr<Game::IRenovationGenerator>> generators;
            generators.push_back(std::make_unique<Game::Generator_TrashStuff>());
            return generators;
        }});
    }
};

/// The room: the level under its camera, the stage, the shelves in rows and the boxes beside them.
struct Room {
    // The room owns this tree; level and stage point into it and dangle once it is destroyed.
    Platform::GameObject* root = nullptr;
    Game::Level* level = nullptr;
    Game::RenovationStage* stage = nullptr;

    Room() {
        root = &Platform::GameObject::Create("Level");
        // Kept inactive until the camera, shelves and boxes are complete, then switched on once as
        // a whole.
        root->SetActive(false);
        auto& camera = root->CreateChild("RoomCamera");
        camera.AddComponent<Platform::Camera>().SetOrthographic(true);
        camera.GetTransform().SetPosition({6, 20, 6});
        camera.GetTransform().SetEulerAngles({90, 0, 0});
        camera.AddComponent<Game::RoomCamera>();
        level = &root->AddComponent<BenchLevel>();
        stage = &root->CreateChild("Stage").AddComponent<Game::RenovationStage>();
        for (int s = 0; s < Shelves; ++s) {
            auto& shelf = stage->GetGameObject().CreateChild("shelf_" + std::to_string(s));
            // Six shelves to a row, five rows: shelf 13 has column 1 and row 2 and stands at (2.5,
            // 0, 5). With sides of 2 and a step of 2.5, neighbours are 0.5 apart.
            shelf.GetTransform().SetPosition({2.5f * static_cast<float>(s % 6), 0.0f, 2.5f * static_cast<float>(s / 6)});
            auto& box = shelf.AddComponent<Platform::BoxCollider>();
            // The centre is offset by half the side, so the shelf's position is its corner and the
            // collider runs from 0 to 2 on x and z.
            box.SetCenter({1, 0, 1});
            box.SetSize({2, 0.02f, 2});
            shelf.AddComponent<Game::GridShelf>();
        }
        for (int b = 0; b < Boxes; ++b) {
            auto& object = stage->GetGameObject().CreateChild("trash_" + std::to_string(b));
            // The row of boxes reaches from z -2.3 to -1.7, clear of the first shelves, which
            // begin at z 0.
            object.GetTransform().SetPosition({2.5f * static_cast<float>(b), 0.0f, -2.0f});
            auto& collider = object.AddComponent<Platform::BoxCollider>();
            collider.SetCenter({0, 0.25f, 0});
            collider.SetSize({0.6f, 0.5f, 0.6f});
            // The content object is a sibling of the box under the stage, so it is destroyed with
            // the root too.
            object.AddComponent<Game::PackBox>().contentContainer = &stage->GetGameObject().CreateChild("trash_" + std::to_string(b) + "_content");
            object.AddComponent<Game::TrashBox>();
        }
        root->SetActive(true);
        // The stage's task is set before InitStages runs, and limits the stage to trash.
        stage->_tasks = Game::RenovationTaskType::Trash;
        level->InitStages();
    }
    ~Room() {
        Platform::Object::DestroyImmediate(root);
        Game::StuffLibrary::Instance()->ReleaseObjects();
    }
};

void BM_GenerateTrashOfFiveBoxes(benchmark::State& state) {
    // Static because the library may call this function several times while it settles the
    // iteration count; the files and catalog are then built only on the first call.
    static TrashContent content;
    std::int64_t items = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto room = std::make_unique<Room>();
        Game::LevelGenerationData gen;
        state.ResumeTiming();
        room->stage->GenerateOrLoad(gen);
        state.PauseTiming();
        for (const auto& [id, box] : gen.TrashBoxes) items += static_cast<std::int64_t>(box.Stuff.size());
        // Destroyed here while the clock is paused; left to the end of the loop body, the teardown
        // would run after ResumeTiming and be counted.
        room.reset();
        state.ResumeTiming();
    }
    // The sum over the run is divided by the iterations: totals of 35, 40 and 45 items in three
    // iterations show as 40.
    state.counters["items"] = benchmark::Counter(static_cast<double>(items), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_GenerateTrashOfFiveBoxes)->Unit(benchmark::kMillisecond);

}  // namespace
