// The map model and the map scene on the frame loop's manual clock. Targets: a Sync pass over
// 1,000 objects with 200 running timers under 200 µs; the product unlocks' reaction to one
// completed object, with 500 products in 50 groups, under 50 µs; the house sale's Sync over 50
// houses on sale under 100 µs; the closest-unlocked search over the stored neighbours of a
// 30 x 30 grid with 50 unlocked cells under 100 µs; one map frame (a finger dragging the camera,
// then its glide, while 300 map objects switch their visual states) under 200 µs; a hub frame of
// 200 reconstruction pins following their objects while the camera moves (world to canvas, the
// countdowns refreshed) under 300 µs.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/AppHost.h"
#include "app/CommonAppHostBuilder.h"
#include "app/ioc/ServiceFluentDescriptorExtensions.h"
#include "bench/support/SynchronisedClock.h"
#include "map/HouseOffersController.h"
#include "map/MapObjectsController.h"
#include "map/ProductsUnlockHandler.h"
#include "map/scene/MapCameraController.h"
#include "map/scene/MapObjects.h"
#include "map/scene/RenovationMap.h"
#include "map/scene/RenovationMapInputController.h"
#include "map/ui/MapPins.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/device/Screen.h"
#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Camera.h"
#include "platform/core/Console.h"
#include "platform/runtime/FrameLoop.h"
#include "state/HouseOffersData.h"
#include "state/HouseOffersSettings.h"
#include "state/MapSettings.h"
#include "state/ProductsSettings.h"
#include "state/RenovationMapData.h"

namespace {

using namespace Game;

using BenchSupport::SynchronisedClock;

/// A host whose container holds the clock (the map model reads nothing else of it), and the
/// map's record and settings blocks.
struct MapWorld {
    // The frame loop is reset before the host is built, and the clock is bound before Build, so
    // that the finished host can resolve it. The controllers are passed no clock by the
    // benchmarks, so a MapWorld has to exist before one is constructed.
    MapWorld() {
        Platform::Console::SetPrinting(false);
        Platform::FrameLoop::Reset(true);
        auto builder = Vornis::AppHost::CreateDefault();
        // The clock is cast to the interface first, so the registered instance has the same type
        // that it is bound to.
        Vornis::Ioc::ServiceFluentDescriptorExtensions::CreateService(builder->ServiceContainer())
            .SetImplementationInstance(std::static_pointer_cast<Wendax::Timing::IDateTimeService>(std::make_shared<SynchronisedClock>()))
            .ExclusivelyBindTo<Wendax::Timing::IDateTimeService>()
            .AsSingleton();
        host = builder->Build();
        Vornis::AppHost::AttachAppHost(host);
    }
    // The attached host is process-wide state, so it is dropped here and the next benchmark
    // attaches its own. Each benchmark declares its MapWorld ahead of the controllers, which are
    // therefore destroyed while the host is still attached.
    ~MapWorld() { Vornis::AppHost::ResetForTests(); }
    // The benchmarks unpack this struct with structured bindings, which go by position and need a
    // name for each field. Adding a field or changing the order means editing those lines too.
    std::shared_ptr<Vornis::IAppHost> host;
    MapSettings settings;
    ProductsSettings products;
    RenovationMapData data;
};

constexpr int Objects = 1'000;
// Has to divide Objects evenly for the number of timers to come out exact, because the setup gives
// a timer to one object in every Objects / Timers.
constexpr int Timers = 200;

void SyncWithRunningTimers(benchmark::State& state) {
    MapWorld world;
    auto& [host, settings, products, data] = world;
    const auto now = Platform::DateTime::UtcNow();
    for (int i = 0; i < Objects; ++i) {
        const auto id = "object_" + std::to_string(i);
        settings._objects.push_back(id);
        RenovationMapObjectData record;
        record.StateType = MapObjectStateType::Unlocked;
        // 1,000 / 200 = 5, so object_0, object_5 and so on up to object_995 are under
        // reconstruction, and the other 800 are plain unlocked objects that a pass still has in
        // its data.
        if (i % (Objects / Timers) == 0) {
            // The durations run from 3,600 for object_0 to 4,595 for object_995. They differ, so
            // there is one nearest end to find, and they are long enough for none to end during
            // the run, which the check after the loop counts on.
            settings._reconstructedObjects.push_back({{id}, 3'600.0f + static_cast<float>(i), {}});
            record.StateType = MapObjectStateType::Reconstructing;
            record.ReconstructionStartTime = now;
        }
        data.Objects.insert_or_assign(id, record);
    }
    // Built once the settings and records are filled, so it meets them complete however early it
    // reads them.
    MapObjectsController map(data, settings, products);
    auto& loop = Platform::FrameLoop::Instance();
    for (auto _ : state) {
        map.Sync(true);
        // Each Sync replaces the delay of the pass before. Running the frame untimed lets the old
        // one finish, so ended delays neither pile up over the iterations nor count as the cost of
        // Sync.
        state.PauseTiming();
        loop.RunFrame(Platform::TimeSpan::Zero());  // the replaced delay ends
        state.ResumeTiming();
    }
    // A pending delay shows that a next end was found, and the empty completions show that no
    // timer ran out and changed the work part of the way through.
    if (!map.HasPendingDelay() || !map.PendingCompletions().empty()) state.SkipWithError("the timers were not evaluated");
}
BENCHMARK(SyncWithRunningTimers)->Unit(benchmark::kMicrosecond);

constexpr int Groups = 50;
// With 50 groups this gives the 500 products. A completed gate concerns the ten of its own group.
constexpr int ProductsPerGroup = 10;

// Each group's products wait for the group's gate and a key object of their own: completing one
// gate asks its ten products, which stay locked, so every pass does the same work.
void ReactionToOneCompletedObject(benchmark::State& state) {
    MapWorld world;
    auto& [host, settings, products, data] = world;
    for (int g = 0; g < Groups; ++g) {
        for (int p = 0; p < ProductsPerGroup; ++p) {
            const auto id = "product_" + std::to_string(g) + "_" + std::to_string(p);
            ProductUnlockGroupCondition group;
            group.conditionType = ProductUnlockConditionType::CompleteMapObject;
            group.groupConditionType = ProductUnlockConditionGroupType::All;
            // product_7_0 waits for gate_7 and for key_product_7_0. No key is ever completed, so a
            // group of type All stays unmet even when its gate is done.
            group.conditions = {{"gate_" + std::to_string(g)}, {"key_" + id}};
            products._unlockDescriptors.push_back({{id}, IngameProductType::MapObject, {group}});
        }
    }
    // The gate is on record before the handler is told of it, so the products asked find their
    // first condition met and have to go on to the key.
    data.CompletedObjects.Add("gate_7");
    MapObjectsController map(data, settings, products);
    // The handler is a single shared instance, and Initialize ties it to this function's products
    // and map. Deinit has to run before those locals go away, so nothing may return between the
    // two calls.
    auto& handler = ProductsUnlockHandler::Instance();
    handler.Initialize(products, map);
    // The handler's method is called directly, so the time covers the reaction itself and not
    // whatever else a completed object sets off.
    for (auto _ : state) handler.MapObjectsController_OnObjectStateChanged(map, "gate_7", true);
    // An unlocked product would mean that later passes did different work from the first, and the
    // average would mix the two.
    if (map.IsObjectUnlocked("product_7_0")) state.SkipWithError("a product unlocked");
    handler.Deinit();
}
BENCHMARK(ReactionToOneCompletedObject)->Unit(benchmark::kMicrosecond);

constexpr int HousesOnSale = 50;

// Every house waits for its next buyer at a time of its own, so each pass only finds the nearest.
void HouseOffersSync(benchmark::State& state) {
    // Needed here for its host and clock alone; the sale has its own settings and data, declared
    // below.
    MapWorld world;
    HouseOffersSettings settings;
    HouseOffersData data;
    OfferSettings offer;
    offer._waitingTime = 30.0f;
    settings._defaultOffersSettings._randomOffers = {offer};
    const auto now = Platform::DateTime::UtcNow();
    for (int i = 0; i < HousesOnSale; ++i) {
        const auto id = "house_" + std::to_string(i);
        settings._houseOffers.push_back({id, OffersSettings{{offer}, {offer, offer}}});
        // Even houses wait for an offer with their numbers at 0, and odd houses have one ready
        // with their numbers at 1. The times run from 10 minutes ahead for house_0 to 59 for
        // house_49, so house_0 is the nearest and none falls due at the start.
        data.HouseOffers.push_back({.HouseId = id,
                                    .State = i % 2 ? HouseOfferState::OfferIsReady : HouseOfferState::WaitingOffer,
                                    .OfferTime = now.AddMinutes(10.0 + i),
                                    .SummaryOfferNumber = i % 2,
                                    .PredefinedOfferNumber = i % 2});
    }
    // Takes the filled settings and data, so it comes after the loop that writes them.
    HouseOffersController offers(data, settings, [] { return nullptr; });
    auto& loop = Platform::FrameLoop::Instance();
    for (auto _ : state) {
        offers.Sync(true);
        state.PauseTiming();
        loop.RunFrame(Platform::TimeSpan::Zero());  // the replaced delay ends
        state.ResumeTiming();
    }
    // house_1 starts with an offer ready and its number at 1. Finding 1 there still shows that the
    // passes did not move it on to another offer, while the pending delay shows that the next time
    // was worked out.
    if (!offers.HasPendingDelay() || data.HouseOffers[1].SummaryOfferNumber != 1) state.SkipWithError("the offers were not evaluated");
}
BENCHMARK(HouseOffersSync)->Unit(benchmark::kMicrosecond);

constexpr int Side = 30;

// The underscore keeps the ids distinct: row 1, column 11 gives c1_11 and row 11, column 1 gives
// c11_1, where both would be c111 without it.
std::string CellId(int r, int c) { return "c" + std::to_string(r) + "_" + std::to_string(c); }

/// The map model and a scene of map objects with four state views each, opened over it.
struct BenchMap {
    // With grid set, the objects get row and column ids and links to their neighbours; otherwise
    // they are numbered and unlinked. OnLoaded is left to the caller, which can first write
    // records or replace the model.
    explicit BenchMap(int objects, bool grid) {
        Platform::Screen::SetCurrentResolution({1080, 1920, {}});
        root = &Platform::GameObject::Create("Map");
        auto& rigObject = root->CreateChild("CameraRig");
        // The rig stays inactive until its camera and limits are set, so whatever runs on
        // activation finds both fields filled.
        rigObject.SetActive(false);
        auto& camera = rigObject.CreateChild("MapCamera").AddComponent<Platform::Camera>();
        camera.SetOrthographic(true);
        rig = &rigObject.AddComponent<Game::MapCameraController>();
        rig->_camera = &camera;
        rig->_cameraLimits = Platform::Rect(-200, -200, 400, 400);
        rigObject.SetActive(true);
        auto& city = root->CreateChild("City");
        for (int i = 0; i < objects; ++i) {
            // Object 31 becomes c1_1 in a grid and o31 otherwise. No position is set on the
            // objects, so the grid exists as ids and neighbour links and not as places in the
            // scene.
            const std::string id = grid ? CellId(i / Side, i % Side) : "o" + std::to_string(i);
            settings._objects.push_back(id);
            auto& object = city.CreateChild(id);
            auto& entity = object.AddComponent<Game::EntityId>();
            entity._id = id;
            auto& mapObject = object.AddComponent<Game::MapObject>();
            mapObject._entityId = &entity;
            mapObject._type = Game::MapObjectType::Cell;
            mapObject._pivot = &object;
            auto& holder = object.CreateChild("States");
            auto& states = holder.AddComponent<Game::MapObjectStatesController>();
            states._switchingStatesDelay = 0.5f;
            // Counts from 1, so the enum's zero value gets no view.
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
                // Reverses the numbering used for the ids. Cell 31 is row 1, column 1, and is
                // linked to 32, 30, 61 and 1, while the corner cell 0 has just 1 and 30.
                const int r = i / Side, c = i % Side;
                // +z, -z, +x, -x, as the sweeps store them.
                if (c + 1 < Side) cells[i]->AddNeighbour(*cells[i + 1]);
                // Without the column test, cell 30, the first of row 1, would be linked to cell 29
                // at the far end of row 0. Each cell adds its own side of a link, and the other
                // side is added on the neighbour's turn.
                if (c > 0) cells[i]->AddNeighbour(*cells[i - 1]);
                if (r + 1 < Side) cells[i]->AddNeighbour(*cells[i + Side]);
                if (r > 0) cells[i]->AddNeighbour(*cells[i - Side]);
            }
        input = &root->AddComponent<Game::RenovationMapInputController>();
        map = &root->AddComponent<Game::RenovationMap>();
        // Comes after the loop that fills the list of objects in the settings. The map is given a
        // plain pointer, so ownership stays here and whoever replaces the model must hand the map
        // the new one.
        model = std::make_unique<Game::MapObjectsController>(data, settings, products);
        map->SetMapObjectsController(model.get());
    }
    // The model goes first, while the data, settings and clock that it was built over still stand.
    // Touches and the frame loop are shared by the whole process, so both are cleared for the next
    // benchmark.
    ~BenchMap() {
        model.reset();
        Platform::Input::Reset();
        Platform::FrameLoop::Reset(true);
    }

    // Must stay the first member: the three references below bind to its fields, and members are
    // destroyed in reverse order, so the host outlives the model.
    MapWorld world;
    Game::RenovationMapData& data = world.data;
    Game::MapSettings& settings = world.settings;
    Game::ProductsSettings& products = world.products;
    std::unique_ptr<Game::MapObjectsController> model;
    // This pointer and those below point into the scene, whose game objects own their components;
    // nothing is freed through them.
    Platform::GameObject* root = nullptr;
    Game::MapCameraController* rig = nullptr;
    Game::RenovationMapInputController* input = nullptr;
    Game::RenovationMap* map = nullptr;
    std::vector<Game::MapObject*> cells;
};

void BM_ClosestUnlockedOn30x30GridWith50Unlocked(benchmark::State& state) {
    BenchMap bench(Side * Side, true);
    // The fixed seed gives the same unlocked cells and the same starts in each run, so the timings
    // can be compared.
    std::mt19937 random(11);
    std::uniform_int_distribution<int> any(0, Side * Side - 1);
    // The count goes up only when try_emplace inserts, so a cell drawn twice is not counted twice
    // and the loop ends with exactly 50 different cells.
    for (int unlocked = 0; unlocked < 50;) {
        const auto* cell = bench.cells[any(random)];
        if (bench.data.Objects.try_emplace(cell->Id(), Game::RenovationMapObjectData{Game::MapObjectStateType::Unlocked, {}, {}}).second) ++unlocked;
    }
    // Called once the unlocked records are in the data, so the map opens with them.
    bench.map->OnLoaded(std::nullopt);
    std::vector<std::string> starts;
    // The starts are drawn ahead to keep the random numbers out of the timing. They may repeat or
    // be unlocked themselves, and the loop goes round the 64 of them.
    for (int i = 0; i < 64; ++i) starts.push_back(bench.cells[any(random)]->Id());
    std::size_t next = 0;
    long found = 0;
    for (auto _ : state) {
        const auto closest = bench.map->FindClosestUnlockedMapObject(starts[next++ % starts.size()]);
        found += closest.has_value();
        benchmark::DoNotOptimize(closest);
    }
    // kAvgIterations divides by the number of iterations, so this is the share of searches that
    // found an object: 1 when they all did.
    state.counters["found"] = benchmark::Counter(static_cast<double>(found), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ClosestUnlockedOn30x30GridWith50Unlocked)->Unit(benchmark::kMicrosecond);

void BM_MapFrameDragGlideAnd300StateMachines(benchmark::State& state) {
    BenchMap bench(300, false);
    bench.map->OnLoaded(std::nullopt);
    auto& loop = Platform::FrameLoop::Instance();
    const auto frame = Platform::TimeSpan::FromSeconds(1.0 / 60.0);
    // A frame before the timing starts takes the first-frame work of the new objects out of the
    // measurement.
    loop.RunFrame(frame);
    int tick = 0;
    for (auto _ : state) {
        // Ten objects start an animated switch each frame: about 300 are pending at any time.
        for (int i = 0; i < 10; ++i) {
            // Tick 0 takes cells 0 to 9, tick 29 takes 290 to 299 and tick 30 starts over. Thirty
            // frames at 60 a second last 0.5 s, the same as the switching delay, so a cell's turn
            // comes round about when its last switch ends.
            auto* cell = bench.cells[(tick * 10 + i) % bench.cells.size()];
            cell->SetState(cell->StateType() == Game::MapObjectStateType::Locked ? Game::MapObjectStateType::Unlocked
                                                                                 : Game::MapObjectStateType::Locked);
        }
        // A drag of 20 frames, released for a glide of 40.
        const int step = tick % 60;
        // The finger starts at x = 300 and moves 25 a frame, reaching 775 at step 19 and lifting
        // at 800, within the screen's width of 1080.
        const Platform::Vector2 at{300.0f + static_cast<float>(step) * 25.0f, 900.0f};
        // The touch keeps id 0 from Began to Ended, so it reads as one finger. Ended is sent for a
        // single frame, and the 39 frames after it have no touches.
        if (step == 0) Platform::Input::SetTouches({{0, at, Platform::TouchPhase::Began}});
        else if (step < 20) Platform::Input::SetTouches({{0, at, Platform::TouchPhase::Moved}});
        else if (step == 20) Platform::Input::SetTouches({{0, at, Platform::TouchPhase::Ended}});
        else Platform::Input::SetTouches({});
        loop.RunFrame(frame);
        ++tick;
    }
}
BENCHMARK(BM_MapFrameDragGlideAnd300StateMachines)->Unit(benchmark::kMicrosecond);

constexpr int Pins = 200;

void BM_HubFrame200PinsFollowingTheirObjects(benchmark::State& state) {
    BenchMap bench(Pins, false);
    bench.settings._skipObjectRenovatePrice = 60;
    for (const auto* cell : bench.cells) {
        Game::MapObjectReconstructionDescriptor descriptor;
        descriptor.id = cell->Id();
        descriptor.reconstructionTime = 3600.0f;
        bench.settings._reconstructedObjects.push_back(descriptor);
    }
    // The model made by BenchMap was built before these descriptors existed, so a new one is built
    // over the filled settings. The assignment frees the old model while the map still points to
    // it, so the next line must follow at once.
    bench.model = std::make_unique<Game::MapObjectsController>(bench.data, bench.settings, bench.products);
    bench.map->SetMapObjectsController(bench.model.get());
    // The reconstructions start before OnLoaded, so the map opens with its objects already under
    // way.
    for (const auto* cell : bench.cells) bench.model->TryReconstructObject(cell->Id(), true, false);
    bench.map->OnLoaded(std::nullopt);
    auto& canvasObject = Platform::GameObject::Create("Hub");
    canvasObject.AddComponent<Platform::RectTransform>();
    canvasObject.AddComponent<Platform::Canvas>();
    auto* camera = bench.rig->_camera.Get();
    // One reconstruction timer per object, kept over its pivot.
    for (auto* cell : bench.cells) {
        // For each object the tree is holder, then Timer, then Content, with the Time and Amount
        // texts below that. The binding sits on the holder and the pin on Timer, so following the
        // object and showing the pin act on different levels.
        auto& holder = canvasObject.CreateChild("Pins");
        holder.AddComponent<Platform::RectTransform>();
        auto& bind = holder.AddComponent<Game::MapPinBinding>();
        bind.SetWorldCamera(camera);
        auto& pinObject = holder.CreateChild("Timer");
        auto& content = pinObject.CreateChild("Content").AddComponent<Platform::RectTransform>();
        auto& pin = pinObject.AddComponent<Game::RenovatedMapObjectRenovatedPin>();
        // The field is a plain 32-bit integer, so the state has to be cast. It names the state
        // that the TryReconstructObject calls above ask for.
        pin._pinType = static_cast<std::int32_t>(Game::MapObjectStateType::Reconstructing);
        pin._content = &content;
        pin._timer = &content.GetGameObject().CreateChild("Time").AddComponent<Platform::Text>();
        pin._skipAmount = &content.GetGameObject().CreateChild("Amount").AddComponent<Platform::Text>();
        auto& container = holder.AddComponent<Game::MapObjectPinContainer>();
        // The binding and the list of pins have to be set before Initialize and ShowImmediate,
        // which take neither as an argument.
        container._bindTo = &bind;
        container._pins = {&pin};
        container.Initialize(*cell, nullptr);
        container.ShowImmediate();
    }
    auto& loop = Platform::FrameLoop::Instance();
    const auto frame = Platform::TimeSpan::FromSeconds(1.0 / 60.0);
    loop.RunFrame(frame);
    int tick = 0;
    for (auto _ : state) {
        // The camera sweeps to and fro, so every pin moves each frame.
        const float x = static_cast<float>(tick % 120 < 60 ? tick % 60 : 60 - tick % 60) * 0.2f;
        // x climbs by 0.2 a frame from 0 at tick 0 to 12 at tick 60, then falls to 0.2 at tick 119
        // and 0 at tick 120, with no jump at either turn. It is set before RunFrame, so that frame
        // already sees the new place.
        bench.rig->GetTransform().SetPosition({x, 20.0f, -20.0f});
        loop.RunFrame(frame);
        ++tick;
    }
}
BENCHMARK(BM_HubFrame200PinsFollowingTheirObjects)->Unit(benchmark::kMicrosecond);

}  // namespace
