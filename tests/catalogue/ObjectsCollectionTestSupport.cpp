/*
 * Builds a small catalogue in code and moves its strip and time for the tests. UseObjects fills
 * the library, starts the controller, unlocks the objects and sets the balance; BuildScene then
 * makes the viewport, strip, templates, factory and collection and wires them together. A test
 * passes the result of Config to Initialize and lets the scene settle before it looks at cells.
 * The pointers to the scene are shared by the helpers, so one scene can exist at a time and
 * DestroyScene must come before the next BuildScene.
 */
#include "catalogue/ObjectsCollectionTestSupport.h"

#include "platform/scene/Object.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Collider2D.h"
#include "state/Currency.h"
#include "ui/kit/WenButton.h"

namespace CatalogueTests {

using namespace Game;
using Platform::GameObject;

namespace {

// Reuses a RectTransform that is already there, so calling this repeatedly on one object, as
// BuildScene does for the viewport, adds no second one.
Platform::RectTransform& Rect(GameObject& object) {
    auto* rect = object.GetComponent<Platform::RectTransform>();
    return rect ? *rect : object.AddComponent<Platform::RectTransform>();
}

// The template is created inactive and without a parent, so the caller has to put it in templates
// for DestroyScene to find it.
template <class TCell>
TCell& CellTemplate(const std::string& name) {
    auto& object = GameObject::Create(name);
    object.SetActive(false);
    Rect(object);
    auto& cell = object.AddComponent<TCell>();
    cell._button = &object.AddComponent<Wendax::UI::WenButton>();
    return cell;
}

}  // namespace

void ObjectsCollectionTest::SetUp() {
    DecorTest::SetUp();
    UseSettings(R"({"_redecorSettings": {}})");
    // The counter is static and would carry its value from one test to the next, spoiling checks
    // on how many cells were made.
    RedecorCollectionObjectsFactory::index = 0;
}

void ObjectsCollectionTest::TearDown() {
    DestroyScene();
    DecorTest::TearDown();
}

void ObjectsCollectionTest::DestroyScene() {
    // The templates have no parent, so destroying root would leave them behind.
    for (auto* object : templates) Platform::Object::Destroy(object);
    templates.clear();
    if (root) Platform::Object::Destroy(root);
    // Clearing the pointer lets TearDown call this again after a test has already destroyed its
    // scene.
    root = nullptr;
    RunFrames(1);
    controller.Deinit();
}

// With count 2 and tagged 2 the library holds o0, o1, red0, blue0, red1 and blue1, so tagged adds
// twice its value.
void ObjectsCollectionTest::UseObjects(int count, int tagged) {
    std::string objects;
    auto add = [&](const std::string& object) { objects += (objects.empty() ? "" : ",") + object; };
    for (int i = 0; i < count; ++i) add(DecorTests::FurnitureObject("o" + std::to_string(i), 19, 1, 100));
    for (int i = 0; i < tagged; ++i) {
        add(DecorTests::FurnitureObject("red" + std::to_string(i), 19, 1, 100, R"("_tags": ["red"])"));
        add(DecorTests::FurnitureObject("blue" + std::to_string(i), 19, 1, 100, R"("_tags": ["blue"])"));
    }
    DecorTests::UseFurniture(R"({"_categories": [{"_name": "Sofa", "_caterogyType": 19, "_subcategories": [{"_subcategoryTag": "red"}, {"_subcategoryTag": "blue"}], "_objects": [)" +
                             objects + "]}]}");
    // The library must be in place before the controller starts, and the controller must be
    // running before anything is unlocked.
    controller.Initialize(Settings().RedecorSettings(), Save().RedecorSaveData);
    for (int i = 0; i < count; ++i) controller.UnlockObjectIfNeeded("o" + std::to_string(i), false, "test");
    for (int i = 0; i < tagged; ++i) {
        controller.UnlockObjectIfNeeded("red" + std::to_string(i), false, "test");
        controller.UnlockObjectIfNeeded("blue" + std::to_string(i), false, "test");
    }
    // A test that needs another balance has to set it after this call.
    Save().SetCurrency(static_cast<std::int32_t>(Currency::Bucks), 10000, "test");
}

void ObjectsCollectionTest::BuildScene(float viewportWidth) {
    root = &GameObject::Create("Catalogue");
    Rect(*root).SetSizeDelta({3000, 600});
    viewport = &root->CreateChild("Viewport");
    viewport->SetTag(RedecorObjectCollectionItemContainer::ViewportTag);
    Rect(*viewport).SetSizeDelta({viewportWidth, 300});
    // Cells follow trigger contacts, so both viewports carry trigger colliders; the additional one
    // is 40 wider.
    viewport->AddComponent<Platform::BoxCollider2D>().SetIsTrigger(true);
    auto& additional = root->CreateChild("AdditionalViewport");
    additional.SetTag(RedecorObjectCollectionItemContainer::AdditionalViewportTag);
    Rect(additional).SetSizeDelta({viewportWidth + 40, 300});
    additional.AddComponent<Platform::BoxCollider2D>().SetIsTrigger(true);

    auto& itemsObject = viewport->CreateChild("Items");
    items = &Rect(itemsObject);
    // With anchor and pivot at the left edge, x = -1400 in ScrollTo puts the strip's 1400 mark at
    // the viewport's left edge.
    items->SetAnchors({0, 0.5f}, {0, 0.5f});
    items->SetPivot({0, 0.5f});
    items->SetSizeDelta({200, 300});
    auto& grid = itemsObject.AddComponent<Platform::GridLayoutGroup>();
    grid.CellSize = {200, 300};
    grid.Spacing = {20, 0};
    grid.Padding.left = 10;
    grid.Padding.right = 10;
    grid.GridConstraint = Platform::GridLayoutGroup::Constraint::FixedRowCount;
    grid.ConstraintCount = 1;
    auto& vfx = root->CreateChild("Vfx");
    Rect(vfx);

    scroll = &root->AddComponent<Platform::ScrollRect>();
    scroll->SetContent(items);
    scroll->SetViewport(&Rect(*viewport));
    scroll->SetVertical(false);

    auto& containerTemplate = GameObject::Create("Container");
    containerTemplate.SetActive(false);
    Rect(containerTemplate).SetSizeDelta({200, 300});
    // A 2D trigger contact needs a rigid body on one side. The viewports have colliders alone, so
    // the container brings the body.
    containerTemplate.AddComponent<Platform::Rigidbody2D>();
    containerTemplate.AddComponent<Platform::BoxCollider2D>();
    auto& container = containerTemplate.AddComponent<RedecorObjectCollectionItemContainer>();
    container._canvasGroup = &containerTemplate.AddComponent<Platform::CanvasGroup>();
    auto& cellRoot = containerTemplate.CreateChild("CellRoot");
    container._objectRoot = &Rect(cellRoot);
    templates.push_back(&containerTemplate);

    auto& factoryObject = root->CreateChild("Factory");
    Rect(factoryObject);
    factory = &factoryObject.AddComponent<RedecorCollectionObjectsFactory>();
    factory->_containerTemplate = &container;
    factory->_containersRoot = &Rect(factoryObject.CreateChild("Containers"));
    factory->_objectsRoot = &Rect(factoryObject.CreateChild("Cells"));
    auto& ingame = CellTemplate<RedecorObjectCollectionItem>("Ingame");
    auto& fresh = CellTemplate<RedecorObjectCollectionItemNew>("IngameNew");
    auto& placeholder = CellTemplate<RedecorObjectCollectionItem>("Placeholder");
    // The cell templates differ in type, so they are gathered through their common base.
    for (auto* cell : std::initializer_list<ObjectCollectionItemBase*>{&ingame, &fresh, &placeholder}) templates.push_back(&cell->GetGameObject());
    factory->_objectsConfigs = {{RedecorObjectCollectionItemType::Ingame, &ingame},
                                {RedecorObjectCollectionItemType::IngameNew, &fresh},
                                {RedecorObjectCollectionItemType::Placeholder, &placeholder}};

    collection = &root->AddComponent<ObjectsCollection>();
    collection->_itemsRoot = items;
    collection->_itemsLayout = &grid;
    collection->_itemsVfxRoot = &Rect(vfx);
    collection->_viewport = &Rect(*viewport);
    collection->_scrollRect = scroll;
    collection->_viewportCollider = viewport->GetComponent<Platform::BoxCollider2D>();
    collection->_additionalViewportCollider = additional.GetComponent<Platform::BoxCollider2D>();
    collection->_factory = factory;
}

// The room object, the source and the tag decide whether a later Initialize leaves the strip as it
// is, so tests vary customizable or tag to reopen it.
RedecorObjectsCollectionConfig ObjectsCollectionTest::Config(const std::string& customizable, const std::string& tag) {
    RedecorObjectsCollectionConfig config;
    config.customizableObjectID = customizable;
    config.controller = &controller;
    config.isSelectedStateAvailable = true;
    config.source = RedecorObjectsCatalogSource::Ingame;
    config.objectCategory = Category;
    config.objectCategoryTag = tag;
    return config;
}

void ObjectsCollectionTest::ScrollTo(float x) {
    items->SetAnchoredPosition({x, items->AnchoredPosition().y});
    Settle();
}

void ObjectsCollectionTest::Play(double seconds) {
    // Time advances in steps of 10 ms. Ten additions of 0.01 come out slightly below 0.1, so
    // without the 1e-9 margin Play(0.1) would take an eleventh step.
    for (double t = 0; t < seconds - 1e-9; t += 0.01) Advance(10);
}

std::vector<std::string> ObjectsCollectionTest::Ids() const {
    std::vector<std::string> ids;
    // A destroyed container shows up as (gone), so a comparison fails readably instead of
    // crashing.
    for (const auto& container : collection->Containers()) ids.push_back(container.Get() ? container->ObjectID() : "(gone)");
    return ids;
}

// An index past the end throws, but the container itself is not checked and must still be alive.
RedecorObjectCollectionItemContainer& ObjectsCollectionTest::At(std::size_t index) const { return *collection->Containers().at(index).Get(); }

std::vector<bool> ObjectsCollectionTest::WithCells() const {
    std::vector<bool> cells;
    // A destroyed container and one without a cell both give false.
    for (const auto& container : collection->Containers()) cells.push_back(container.Get() && container->Object());
    return cells;
}

}  // namespace CatalogueTests
