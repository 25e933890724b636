// The item chooser of an unpacking room, from the room's shelves to the filled boxes.
//
// BM_GenerateUnpackingRoom: a room of 30 grid shelves of 10 x 10 cells (the floor and 29 shelves
// of three racks' models), an item library of 500 items in one random group and a room limit of
// 100: the category groups, the random fill up to the limit and the filling of ten boxes (bare
// item objects). Target: under 50 ms.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "decor/StuffLibrary.h"
#include "gameplay/customisation/RedecorModel.h"
#include "gameplay/customisation/RenovationPlaceholder.h"
#include "gameplay/renovation/generators/UnpackingStuffGenerator.h"
#include "gameplay/unpacking/boxes/Box.h"
#include "gameplay/unpacking/items/Stuff.h"
#include "gameplay/unpacking/shelves/GridShelf.h"
#include "platform/physics/Collider.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

using namespace Platform;

namespace {

// Times the item generator on one room that is reused by every iteration. The setup makes a
// library from JSON text, a floor shelf, three placeholders with a model of shelves each, and ten
// boxes with content objects. Each iteration constructs a generator over these, lets it choose
// items and fill the boxes, then empties the boxes off the clock so that the next one starts from
// the same state.
constexpr float Cell = 0.25f;
constexpr int Cells = 10;

/// A grid shelf of Cells x Cells named `name` at `at` under `parent`.
void Shelf(const std::string& name, Vector3 at, GameObject& parent) {
    auto& object = GameObject::Create(name);
    // Inactive while it is parented, placed and given its collider, so the shelf is switched on
    // only when complete.
    object.SetActive(false);
    object.SetParent(&parent, false);
    object.GetTransform().SetPosition(at);
    auto& box = object.AddComponent<BoxCollider>();
    // 0.25 x 10 gives a side of 2.5; centring the collider at 1.25 makes the object's position the
    // shelf's corner.
    const float side = Cell * Cells;
    box.SetCenter({side / 2, 0, side / 2});
    box.SetSize({side, 0.02f, side});
    object.AddComponent<Game::GridShelf>();
    object.SetActive(true);
}

std::string Library(int items) {
    std::string objects, guids;
    for (int i = 0; i < items; ++i) {
        const auto guid = "item_" + std::to_string(i);
        // Every third item is 0.45 wide, more than one 0.25 cell, while the others at 0.2 are
        // narrower than a cell. Floor permission goes by odd index, so the two mix: item 0 is wide
        // without it, item 3 wide with it.
        const char* size = i % 3 == 0 ? R"({"x": 0.45, "y": 0.2, "z": 0.2})" : R"({"x": 0.2, "y": 0.2, "z": 0.2})";
        objects += (i ? "," : "") + std::string(R"({"_guidString": ")") + guid + R"(", "_bundleID": 1, "Quality_AllowFloor": )" +
                   (i % 2 ? "true" : "false") + R"(, "Size": )" + size + "}";
        guids += (i ? ",\"" : "\"") + guid + "\"";
    }
    return R"({"_categories": [{"_name": "Items", "_objects": [)" + objects +
           R"(]}], "_groups": [{"IsRootGroup": true, "GroupID": "Room/All", "GroupInfo": {"Probability": 0, "RandomWeight": 3}, "ChildStuff": [)" +
           guids + "]}]}";
}

void BM_GenerateUnpackingRoom(benchmark::State& state) {
    FrameLoop::Reset();
    const auto document = Library(500);
    // The generators get a plain pointer to this local, so it has to outlive the loop.
    Game::StuffLibrary library("StuffLibrary", std::vector<std::uint8_t>(document.begin(), document.end()));
    Game::UnpackingSettings settings;
    settings.MaxStuffCount_S = 100;

    auto& root = GameObject::Create("Level");
    Shelf("floor", {0, 0, 0}, root);
    // Starts at 1 for the floor, so the racks get 10, 10 and 9 shelves: the last one stops when
    // the count reaches 30.
    int made = 1;
    for (int rack = 0; rack < 3; ++rack) {
        auto& pinObject = GameObject::Create("pin_" + std::to_string(rack));
        pinObject.SetParent(&root, false);
        auto& pin = pinObject.AddComponent<Game::RenovationPlaceholder>();
        pin._categoryType = rack == 0 ? Game::RedecorCategoryType::Rack4 : rack == 1 ? Game::RedecorCategoryType::Dresser : Game::RedecorCategoryType::Table;
        auto& model = GameObject::Create("model");
        model.SetParent(&pinObject, false);
        model.AddComponent<Game::RedecorModel>();
        for (int s = 0; s < 10 && made < 30; ++s, ++made) Shelf("shelf_" + std::to_string(s), {4.0f * static_cast<float>(rack + 1), 0.5f * static_cast<float>(s), 0}, model);
    }
    std::vector<Game::Box*> boxes;
    for (int b = 0; b < 10; ++b) {
        auto& box = GameObject::Create("ubox_" + std::to_string(b + 1)).AddComponent<Game::Box>();
        box.contentContainer = &GameObject::Create("ubox_" + std::to_string(b + 1) + "_content");
        boxes.push_back(&box);
    }

    std::size_t chosen = 0;
    for (auto _ : state) {
        Game::UnpackingStuffGenerator generator(root, "", &library, &settings);
        // Replaces item creation with a bare object holding a Stuff component. The library entry
        // and the parent passed in are ignored, so loading prefabs is no part of the time.
        generator.CreateItem = [](const Game::StuffLibraryObject&, const std::string& name, Transform*) {
            auto& object = GameObject::Create(name);
            object.AddComponent<Game::Stuff>();
            return &object;
        };
        generator.GenerateStuffAndFillBoxes(boxes);
        // Overwritten each time, so the counter reports the last iteration's choice, not an
        // average.
        chosen = generator.ChoosenStuff().size();
        state.PauseTiming();
        // Removes the items but keeps the boxes and their containers, which the next iteration
        // fills again.
        for (auto* box : boxes)
            for (auto* item : box->contentContainer.Get()->Children()) Object::DestroyImmediate(item);
        state.ResumeTiming();
    }
    state.counters["items"] = static_cast<double>(chosen);
}

}  // namespace

BENCHMARK(BM_GenerateUnpackingRoom)->Unit(benchmark::kMillisecond);
