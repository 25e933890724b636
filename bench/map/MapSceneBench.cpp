// The city map scene's hot paths: the closest-unlocked search over the stored neighbours of a
// 30 x 30 grid with 50 unlocked cells, and one map frame (a finger dragging the camera, then its
// glide, while 300 map objects switch their visual states).
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "map/MapObjectsController.h"
#include "map/scene/MapCameraController.h"
#include "map/scene/MapObjects.h"
#include "map/scene/RenovationMap.h"
#include "map/scene/RenovationMapInputController.h"
#include "platform/device/Screen.h"
#include "platform/input/Input.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Camera.h"
#include "state/MapSettings.h"
#include "state/ProductsSettings.h"
#include "state/RenovationMapData.h"

using namespace Platform;

namespace {

// Fixes the row length for the ids, the links and the search's 900 cells; the name of that
// benchmark repeats the 30.
constexpr int Side = 30;

// Row first, then column, with a separator so that c2_13 and c21_3 stay different ids.
std::string CellId(int r, int c) { return "c" + std::to_string(r) + "_" + std::to_string(c); }

/// The map model and a scene of map objects with four state views each, opened over it.
struct BenchMap {
    // The loop is reset before the first object is created, so nothing from an earlier benchmark
    // runs in these frames. The caller still has to call OnLoaded, after writing any records it
    // wants the map to open with.
    explicit BenchMap(int objects, bool grid) {
        FrameLoop::Reset();
        Screen::SetCurrentResolution({1080, 1920, {}});
        root = &GameObject::Create("Map");
        auto& rigObject = root->CreateChild("CameraRig");
        // Keeps the controller from becoming active before it has a camera and limits; the rig is
        // switched on once both are set.
        rigObject.SetActive(false);
        auto& camera = rigObject.CreateChild("MapCamera").AddComponent<Camera>();
        camera.SetOrthographic(true);
        rig = &rigObject.AddComponent<Game::MapCameraController>();
        rig->_camera = &camera;
        rig->_cameraLimits = Rect(-200, -200, 400, 400);
        rigObject.SetActive(true);
        auto& city = root->CreateChild("City");
        for (int i = 0; i < objects; ++i) {
            const std::string id = grid ? CellId(i / Side, i % Side) : "o" + std::to_string(i);
            settings._objects.push_back(id);
            auto& object = city.CreateChild(id);
            auto& entity = object.AddComponent<Game::EntityId>();
            entity._id = id;
            auto& mapObject = object.AddComponent<Game::MapObject>();
            // The id, pivot and states are wired by hand, as no saved scene fills these fields.
            // Setting _statesController waits until the four views are in its list.
            mapObject._entityId = &entity;
            mapObject._type = Game::MapObjectType::Cell;
            mapObject._pivot = &object;
            auto& holder = object.CreateChild("States");
            auto& states = holder.AddComponent<Game::MapObjectStatesController>();
            states._switchingStatesDelay = 0.5f;
            for (int s = 1; s <= 4; ++s) {
                auto& view = holder.CreateChild("View").AddComponent<Game::MapObjectState>();
                view._state = static_cast<Game::MapObjectStateType>(s);
                states._states.emplace_back(&view);
            }
            mapObject._statesController = &states;
            cells.push_back(&mapObject);
        }
        if (grid)
            for (int i = 0; i < objects; ++i) {
                // Cell 899, the last, is row 29, column 29: both upper tests fail and it is linked
                // to 898 and 869 alone. Inner cells get four links.
                const int r = i / Side, c = i % Side;
                // +z, -z, +x, -x, as the sweeps store them.
                if (c + 1 < Side) cells[i]->AddNeighbour(*cells[i + 1]);
                // The order of these lines is the order in which the neighbours are stored, so
                // moving one can change which of two equally close cells a search meets first.
                if (c > 0) cells[i]->AddNeighbour(*cells[i - 1]);
                if (r + 1 < Side) cells[i]->AddNeighbour(*cells[i + Side]);
                if (r > 0) cells[i]->AddNeighbour(*cells[i - Side]);
            }
        input = &root->AddComponent<Game::RenovationMapInputController>();
        map = &root->AddComponent<Game::RenovationMap>();
        // The model takes the settings after the objects are listed in them, and the map receives
        // a pointer that it does not own.
        model = std::make_unique<Game::MapObjectsController>(data, settings, products);
        map->SetMapObjectsController(model.get());
    }
    // Frees the model before the data and settings below it in the class, then clears the touches
    // and the frame loop, which would otherwise carry over into the next benchmark.
    ~BenchMap() {
        model.reset();
        Input::Reset();
        FrameLoop::Reset();
    }

    // The data, settings and products are declared ahead of the model, so they are constructed
    // before it and destroyed after it.
    Game::RenovationMapData data;
    Game::MapSettings settings;
    Game::ProductsSettings products;
    std::unique_ptr<Game::MapObjectsController> model;
    GameObject* root = nullptr;
    Game::MapCameraController* rig = nullptr;
    Game::RenovationMapInputController* input = nullptr;
    Game::RenovationMap* map = nullptr;
    std::vector<Game::MapObject*> cells;
};

void BM_ClosestUnlockedOn30x30GridWith50Unlocked(benchmark::State& state) {
    BenchMap bench(Side * Side, true);
    // A constant seed makes both the unlocked cells and the starts repeat from run to run.
    std::mt19937 random(11);
    std::uniform_int_distribution<int> any(0, Side * Side - 1);
    // There is no step in the loop header because a draw may hit a cell that already has a record.
    // try_emplace then reports false and another cell is drawn.
    for (int unlocked = 0; unlocked < 50;) {
        const auto* cell = bench.cells[any(random)];
        if (bench.data.Objects.try_emplace(cell->Id(), Game::RenovationMapObjectData{Game::MapObjectStateType::Unlocked, {}, {}}).second) ++unlocked;
    }
    bench.map->OnLoaded(std::nullopt);
    std::vector<std::string> starts;
    for (int i = 0; i < 64; ++i) starts.push_back(bench.cells[any(random)]->Id());
    std::size_t next = 0;
    long found = 0;
    for (auto _ : state) {
        // The index wraps after 64 searches, so the time is an average over near and far starts
        // and not the cost of one lucky cell.
        const auto closest = bench.map->FindClosestUnlockedMapObject(starts[next++ % starts.size()]);
        found += closest.has_value();
        benchmark::DoNotOptimize(closest);
    }
    // Reported per iteration: 48 finds in 64 searches would show as 0.75. A low figure means that
    // the time is mostly that of searches which found nothing.
    state.counters["found"] = benchmark::Counter(static_cast<double>(found), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ClosestUnlockedOn30x30GridWith50Unlocked)->Unit(benchmark::kMicrosecond);

void BM_MapFrameDragGlideAnd300StateMachines(benchmark::State& state) {
    BenchMap bench(300, false);
    bench.map->OnLoaded(std::nullopt);
    auto& loop = FrameLoop::Instance();
    const TimeSpan frame = TimeSpan::FromSeconds(1.0 / 60.0);
    // Runs before the loop so that the first timed frame does not carry the start-up of 300 new
    // objects.
    loop.RunFrame(frame);
    int tick = 0;
    for (auto _ : state) {
        // Ten objects start an animated switch each frame: about 300 are pending at any time.
        for (int i = 0; i < 10; ++i) {
            // The product moves the window on by ten cells a tick and the remainder wraps it: tick
            // 31 works on cells 10 to 19 again. The state is then flipped from its current value,
            // so each call asks for a change.
            auto* cell = bench.cells[(tick * 10 + i) % bench.cells.size()];
            cell->SetState(cell->StateType() == Game::MapObjectStateType::Locked ? Game::MapObjectStateType::Unlocked
                                                                                 : Game::MapObjectStateType::Locked);
        }
        // A drag of 20 frames, released for a glide of 40.
        const int step = tick % 60;
        // Worked out even in the frames without a touch, where it goes unused. During the drag it
        // grows by 25 a frame, so the finger is still moving when it lifts and there is speed for
        // the glide.
        const Vector2 at{300.0f + static_cast<float>(step) * 25.0f, 900.0f};
        if (step == 0) Input::SetTouches({{0, at, TouchPhase::Began}});
        else if (step < 20) Input::SetTouches({{0, at, TouchPhase::Moved}});
        else if (step == 20) Input::SetTouches({{0, at, TouchPhase::Ended}});
        else Input::SetTouches({});
        // The touches are set first, so the frame run here is the one that reads them.
        loop.RunFrame(frame);
        ++tick;
    }
}
BENCHMARK(BM_MapFrameDragGlideAnd300StateMachines)->Unit(benchmark::kMicrosecond);

}  // namespace
