/*
 * Builds the small world the catalogue tests run in: a local bundle of two prefabs and two
 * materials, a furniture library written as JSON over those assets, and a scene object with the
 * preview pool. SetUp goes from scene types to assets to library to pool, since each step builds
 * on the ones before it. Tests then look an object up by guid, load its view through the pool and
 * advance frames until the view settles. The library is also a static instance, so TearDown clears
 * it before the asset system goes down.
 */
#include "CatalogueTestSupport.h"

#include <chrono>

#include "catalogue/CatalogueSceneTypes.h"
#include "platform/physics/PhysicsSceneTypes.h"
#include "platform/render/RenderSceneTypes.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiSceneTypes.h"
#include "support/HangGuard.h"

namespace CatalogueTests {

namespace {

// The tags are pasted into the JSON array as they come, so a caller passes them with their quotes,
// as in "Wall_Paint" below.
std::string Entry(const std::string& guid, const std::string& asset, Game::RedecorCategoryType type, int bundle = 1,
                  const std::string& tags = "") {
    return R"({"_assetRef": ")" + asset + R"(", "_guidString": ")" + guid + R"(", "_bundleID": )" + std::to_string(bundle) +
           R"(, "_categoryType": )" + std::to_string(static_cast<int>(type)) + R"(, "_tags": [)" + tags + "]}";
}

// Takes objects that are already JSON text, as Entry returns them, and only joins them with
// commas.
std::string Category(const std::string& name, Game::RedecorCategoryType type, const std::vector<std::string>& objects) {
    std::string joined;
    for (const auto& object : objects) joined += (joined.empty() ? "" : ",") + object;
    return R"({"_name": ")" + name + R"(", "_caterogyType": )" + std::to_string(static_cast<int>(type)) + R"(, "_objects": [)" + joined + "]}";
}

}  // namespace

void CatalogueTest::SetUp() {
    AssetSystemTest::SetUp();
    // The scene types are registered before the bundle is built, because its prefabs name their
    // components by type, such as "MeshFilter" and "BoxCollider".
    Platform::RenderSceneTypes::Register();
    Platform::PhysicsSceneTypes::Register();
    Platform::UiSceneTypes::Register();
    Game::CatalogueSceneTypes::Register();
    // The body sits at y 1 with a scale of 2, so it reaches from y 0 to 2 and the prefab's pivot
    // lies at its base.
    const std::string cube = R"({"Name": "cube", "Children": [{"Name": "body", "Position": [0, 1, 0], "Scale": [2, 2, 2], "Components": [
        {"Type": "MeshFilter", "Mesh": "Cube"}, {"Type": "MeshRenderer"}, {"Type": "BoxCollider"}]}]})";
    const std::string flat = R"({"Name": "flat", "Scale": [4, 1, 0.5], "Components": [{"Type": "MeshFilter", "Mesh": "Cube"}, {"Type": "MeshRenderer"}]})";
    Build({{"Local",
            false,
            {{"cube", "Prefab", cube},
             {"flat", "Prefab", flat},
             {"red", "Material", R"({"Name": "red", "Color": [1, 0, 0, 1]})"},
             {"blue", "Material", R"({"Name": "blue", "Color": [0, 0, 1, 1]})"}}}});
    Initialize();
    using C = Game::RedecorCategoryType;
    // The two local sofas use the default bundle 1; "remote_sofa" names bundle 10, which Build
    // does not make.
    std::vector<std::string> sofas = {Entry("sofa", "cube", C::Sofa), Entry("long_sofa", "flat", C::Sofa), Entry("remote_sofa", "cube", C::Sofa, 10)};
    // With the three above, the sofa category holds 143 objects, all the generated ones sharing
    // the "cube" prefab.
    for (int i = 0; i < 140; ++i) sofas.push_back(Entry("sofa_" + std::to_string(i), "cube", C::Sofa));
    const std::string json = R"({"_categories": [)" + Category("Sofa", C::Sofa, sofas) + "," +
                             Category("Wall", C::Wall, {Entry("paint", "red", C::Wall, 1, R"("Wall_Paint")"),
                                                        Entry("wallpaper", "blue", C::Wall, 1, R"("Wall_Wallpaper")")}) +
                             "," + Category("Podium", C::Podium, {Entry("podium", "red", C::Podium)}) + "," +
                             Category("Floor", C::Floor, {Entry("floor", "blue", C::Floor)}) + "]}";
    library = std::make_shared<Game::RedecorLibrary>("RedecorLibrary", std::vector<std::uint8_t>(json.begin(), json.end()));
    Game::RedecorLibrary::SetInstance(library);
    auto& root = Platform::GameObject::Create("Pool");
    pool = &root.AddComponent<Game::RedecorUIContentItemsPool>();
    auto& items = root.CreateChild("Items");
    // The items root is inactive, so whatever is parented under it is inactive in the scene too.
    items.SetActive(false);
    pool->_itemsRoot = &items;
}

void CatalogueTest::TearDown() {
    Game::RedecorLibrary::SetInstance(nullptr);
    AssetSystemTest::TearDown();
}

// Turns the library's plain pointer into a shared one. An unknown guid gives null, which callers
// have to expect.
std::shared_ptr<Game::RedecorLibraryObject> CatalogueTest::Object(const std::string& guid) {
    auto* object = library->GetObject(guid, false);
    return object ? object->weak_from_this().lock() : nullptr;
}

// Test time moves 10 ms a round, while the guard is measured on the real clock, so a condition
// that never comes true still ends the loop. The assertion leaves only this function: the caller
// goes on after a failure.
void CatalogueTest::RunUntil(const std::function<bool()>& done) {
    const auto guard = std::chrono::steady_clock::now() + TestSupport::HangGuard;
    while (!done() && std::chrono::steady_clock::now() < guard) Advance(10);
    ASSERT_TRUE(done()) << "gave up at the hang guard";
}

std::shared_ptr<Game::ContentItemView> CatalogueTest::Loaded(const std::string& guid) {
    auto view = pool->LoadContent(Object(guid));
    // Waits for the view to leave both loading states, so a failed load ends the wait as well and
    // the caller checks which state was reached.
    RunUntil([&] { return view->CurrentState() != Game::ContentItemView::State::WaitForLoading &&
                          view->CurrentState() != Game::ContentItemView::State::Loading; });
    return view;
}

}  // namespace CatalogueTests
