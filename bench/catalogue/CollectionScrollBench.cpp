// The in-level catalogue strip with 200 containers scrolled through its viewport: each frame
// moves the content by 60 units (back and forth over the whole strip) and runs the frame loop,
// whose trigger pass tells containers that enter the viewport to pull a cell and those that leave
// to push theirs back.
//
// BM_Scroll200ContainersThroughTheViewport: one frame. Target: under 0.2 ms.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "catalogue/ObjectsCollection.h"
#include "decor/RedecorController.h"
#include "decor/RedecorLibrary.h"
#include "platform/core/Console.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Collider2D.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "state/RedecorSaveData.h"
#include "state/RedecorSettings.h"
#include "ui/kit/WenButton.h"

namespace {

using namespace Game;
using Platform::GameObject;

// Builds a library of 200 entries in memory, unlocks them in a controller and assembles the
// catalogue by hand: two tagged viewports, a one-row grid, and a factory with one container
// template and one cell template. ObjectsCollection receives the controller through its config and
// the scene parts through its fields, which are set before Initialize. Each timed iteration then
// only moves the strip and runs one frame. The settings, the save and the controller are locals of
// the benchmark function, so the scene objects that use them are destroyed before it returns.
constexpr int Containers = 200;

// Returns the object's existing RectTransform and adds one only if there is none, so it can be
// called repeatedly on the same object, as happens with the viewport.
Platform::RectTransform& Rect(GameObject& object) {
    auto* rect = object.GetComponent<Platform::RectTransform>();
    return rect ? *rect : object.AddComponent<Platform::RectTransform>();
}

void BM_Scroll200ContainersThroughTheViewport(benchmark::State& state) {
    Platform::Console::SetPrinting(false);
    // The benchmark library may call this function several times while it settles on an iteration
    // count, so each call starts from a reset loop.
    Platform::FrameLoop::Reset(true);
    std::string objects;
    // The comma goes before each entry but the first, which keeps the array valid JSON: i = 0
    // gives {…"o0"…}, i = 1 gives ,{…"o1"…}.
    for (int i = 0; i < Containers; ++i)
        objects += (i ? "," : "") + std::string(R"({"_guidString": "o)") + std::to_string(i) +
                   R"(", "_bundleID": 1, "_categoryType": 19, "_price": 100})";
    const std::string json = R"({"_categories": [{"_name": "Sofa", "_caterogyType": 19, "_objects": [)" + objects + "]}]}";
    RedecorLibrary::SetInstance(std::make_shared<RedecorLibrary>("RedecorLibrary", std::vector<std::uint8_t>(json.begin(), json.end())));
    RedecorSettings settings;
    RedecorSaveData save;
    RedecorController controller;
    controller.Initialize(settings, save);
    // The ids must match the "_guidString" values built above, "o0" to "o199".
    for (int i = 0; i < Containers; ++i) controller.UnlockObjectIfNeeded("o" + std::to_string(i), false, "bench");

    auto& root = GameObject::Create("Catalogue");
    Rect(root).SetSizeDelta({3000, 600});
    auto& viewport = root.CreateChild("Viewport");
    viewport.SetTag(RedecorObjectCollectionItemContainer::ViewportTag);
    Rect(viewport).SetSizeDelta({1080, 300});
    viewport.AddComponent<Platform::BoxCollider2D>().SetIsTrigger(true);
    auto& additional = root.CreateChild("AdditionalViewport");
    additional.SetTag(RedecorObjectCollectionItemContainer::AdditionalViewportTag);
    Rect(additional).SetSizeDelta({1120, 300});
    additional.AddComponent<Platform::BoxCollider2D>().SetIsTrigger(true);
    auto& itemsObject = viewport.CreateChild("Items");
    auto& items = Rect(itemsObject);
    // Anchored and pivoted at the left edge, so x = 0 lines the strip's start up with the
    // viewport's left side and a negative x scrolls towards its end.
    items.SetAnchors({0, 0.5f}, {0, 0.5f});
    items.SetPivot({0, 0.5f});
    auto& grid = itemsObject.AddComponent<Platform::GridLayoutGroup>();
    // A 200 cell and a 20 gap put containers 220 apart; the scroll range below relies on that
    // pitch.
    grid.CellSize = {200, 300};
    grid.Spacing = {20, 0};
    grid.Padding.left = grid.Padding.right = 10;
    grid.GridConstraint = Platform::GridLayoutGroup::Constraint::FixedRowCount;
    grid.ConstraintCount = 1;
    auto& scroll = root.AddComponent<Platform::ScrollRect>();
    scroll.SetContent(&items);
    scroll.SetViewport(&Rect(viewport));

    // Both templates stay inactive and are created outside the root, so destroying the root does
    // not remove them and they need their own Destroy calls at the end.
    auto& containerTemplate = GameObject::Create("Container");
    containerTemplate.SetActive(false);
    Rect(containerTemplate).SetSizeDelta({200, 300});
    containerTemplate.AddComponent<Platform::Rigidbody2D>();
    containerTemplate.AddComponent<Platform::BoxCollider2D>();
    auto& container = containerTemplate.AddComponent<RedecorObjectCollectionItemContainer>();
    container._canvasGroup = &containerTemplate.AddComponent<Platform::CanvasGroup>();
    container._objectRoot = &Rect(containerTemplate.CreateChild("CellRoot"));
    auto& cellTemplate = GameObject::Create("Ingame");
    cellTemplate.SetActive(false);
    Rect(cellTemplate);
    auto& cell = cellTemplate.AddComponent<RedecorObjectCollectionItem>();
    cell._button = &cellTemplate.AddComponent<Wendax::UI::WenButton>();

    auto& factoryObject = root.CreateChild("Factory");
    auto& factory = factoryObject.AddComponent<RedecorCollectionObjectsFactory>();
    factory._containerTemplate = &container;
    factory._containersRoot = &Rect(factoryObject.CreateChild("Containers"));
    factory._objectsRoot = &Rect(factoryObject.CreateChild("Cells"));
    factory._objectsConfigs = {{RedecorObjectCollectionItemType::Ingame, &cell}};
    auto& collection = root.AddComponent<ObjectsCollection>();
    collection._itemsRoot = &items;
    collection._itemsLayout = &grid;
    collection._viewport = &Rect(viewport);
    collection._scrollRect = &scroll;
    collection._factory = &factory;

    RedecorObjectsCollectionConfig config;
    config.customizableObjectID = "slot";
    config.controller = &controller;
    config.isSelectedStateAvailable = true;
    config.source = RedecorObjectsCatalogSource::Ingame;
    config.objectCategory = static_cast<RedecorCategoryType>(19);
    collection.Initialize(config);
    auto& loop = Platform::FrameLoop::Instance();
    // Work that Initialize leaves to the next two frames is done here, outside the timed loop.
    loop.RunFrame();
    loop.RunFrame();

    // The strip is 2 x 10 padding + 200 x 200 cells + 199 x 20 gaps = 44000 wide, which equals 200
    // x 220. Less the 1080 viewport, the furthest scroll is -42920.
    const float end = -(Containers * 220.0f - 1080.0f);
    float x = 0.0f, step = -60.0f;
    for (auto _ : state) {
        x += step;
        // Turns round without leaving the range. From -42900 a step gives -42960, past the end, so
        // the step becomes +60 and adding it twice gives -42840, one step back from -42900. At the
        // start, 60 becomes -60 in the same way.
        if (x < end || x > 0.0f) {
            step = -step;
            x += 2 * step;
        }
        items.SetAnchoredPosition({x, 0});
        loop.RunFrame();
    }
    state.counters["cells"] = static_cast<double>(RedecorCollectionObjectsFactory::index);

    // Destroy takes effect at the end of a frame, so one more frame runs before the controller is
    // shut down and the library dropped.
    Platform::Object::Destroy(&root);
    Platform::Object::Destroy(&containerTemplate);
    Platform::Object::Destroy(&cellTemplate);
    loop.RunFrame();
    controller.Deinit();
    RedecorLibrary::SetInstance(nullptr);
}

BENCHMARK(BM_Scroll200ContainersThroughTheViewport)->Unit(benchmark::kMicrosecond);

}  // namespace
