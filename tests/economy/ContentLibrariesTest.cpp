// The content-library base over the asset store (lookups, downloaded checks, instances with their
// names and handles, materials) and the descriptor libraries of the content.
#include "economy/AbstractLibrary.h"

#include <gtest/gtest.h>

#include "economy/Descriptors.h"
#include "framework/Resources.h"
#include "framework/records/WenGameSettings.h"
#include "state/GameSettings.h"
#include "platform/assets/Asset.h"
#include "platform/assets/AssetSystem.h"
#include "platform/core/Console.h"
#include "platform/data/JsonText.h"
#include "platform/assets/AssetSystemTestSupport.h"
#include "platform/storage/Resources.h"
#include "state/HashedString.h"

namespace {

// Runs a small test library, loaded as an asset from a store built in memory, through lookups,
// instancing and material loading, then reads two descriptor libraries from registered JSON texts.
// The store must be built and initialized before the library is first asked for, because the
// library itself and the prefabs and materials it hands out come from there. Lookups find an entry
// by guid or by its hash; instances and materials leave handles in the library until
// ReleaseObjects. The library is a single shared instance, so the fixture resets it on both sides
// of each test.
struct TestSceneContainer {};

/// A library whose asset is a list of entries.
class TestLibrary final : public Game::AbstractLibrary<TestLibrary, TestSceneContainer> {
public:
    // Turns the asset's bytes into entries, keeping the order of the JSON list. That order
    // matters: when two entries share a guid, the lookup cache keeps the first.
    TestLibrary(std::string key, std::vector<std::uint8_t> bytes) : AbstractLibrary(std::move(key), "TestLibrary") {
        auto document = Platform::JsonText::Parse(std::string(bytes.begin(), bytes.end()));
        for (const auto& entry : document)
            Entries.emplace_back(static_cast<Game::BundleID>(entry["bundle"].get<int>()), entry["guid"].get<std::string>(),
                                 std::vector<std::string>{}, Platform::Assets::AssetReference(entry["asset"].get<std::string>()));
    }
    std::vector<Game::LibraryObject> Entries;
    int overrides = 0;

protected:
    void FillObjectsCache(Game::LibraryCaches& caches) override {
        for (auto& entry : Entries) caches.Add(entry, LibraryName());
    }
    // Counts its calls instead of changing the caches, so a test can tell how often the base class
    // asked for overrides.
    void ApplyRemoteOverrides(Game::LibraryCaches&) override { ++overrides; }
};

}  // namespace

// The anonymous namespace is closed before this macro and opened again after it, so that the macro
// expands at global scope.
PLATFORM_TYPE_NAME(TestLibrary, "Tests.TestLibrary")

namespace {

// Each entry serves a case: a prefab, a material, content in a bundle that is not local, a second
// use of chair_guid, and an asset key the store does not hold. Bundle 1 is the local one, and the
// repeated chair sits in bundle 10, so the bundle of the result tells which of the two was kept.
constexpr const char* Entries = R"([
  {"guid": "chair_guid", "bundle": 1, "asset": "chair_guid"},
  {"guid": "wood_guid", "bundle": 1, "asset": "wood_guid"},
  {"guid": "remote_guid", "bundle": 10, "asset": "remote_guid"},
  {"guid": "chair_guid", "bundle": 10, "asset": "other"},
  {"guid": "broken_guid", "bundle": 1, "asset": "no_such_asset"}
])";

class ContentLibrariesTest : public AssetTests::AssetSystemTest {
protected:
    void SetUp() override {
        AssetSystemTest::SetUp();
        // The name given here matches the type of the first asset in Build below, which is how the
        // store knows to make a TestLibrary from its bytes.
        Platform::Assets::AssetTypes::Register("TestLibrary", [](const std::string& key, std::vector<std::uint8_t> bytes) {
            return std::make_shared<TestLibrary>(key, std::move(bytes));
        });
        Platform::MaterialAsset::RegisterAssetType();
        Build({{"Local", false,
                {{"TestLibrary", "TestLibrary", Entries},
                 {"chair", "Prefab", R"({"Name":"Chair"})", {}, {}, "chair_guid"},
                 {"wood", "Material", R"({"Name":"Wood"})", {}, {}, "wood_guid"}}}});
        Initialize();
        TestLibrary::ResetInstance();
    }
    void TearDown() override {
        // The library goes first, while the asset store that its handles belong to still exists;
        // the base class's TearDown comes last.
        TestLibrary::ResetInstance();
        Tovik::Resources::UnloadAll();
        Platform::Resources::UnregisterAll();
        AssetSystemTest::TearDown();
    }
};

TEST_F(ContentLibrariesTest, LookupsKeepTheFirstEntryAndOnlyLocalContentIsDownloadedWithoutBundles) {
    auto* library = TestLibrary::Instance();
    ASSERT_TRUE(library);
    EXPECT_EQ(TestLibrary::Instance(), library) << "one instance";
    EXPECT_FALSE(library->GetLibraryObject("", false, true));
    EXPECT_FALSE(library->GetLibraryObject(0, false, true));
    EXPECT_FALSE(library->HasObjectsCache()) << "empty keys build nothing";

    auto* byGuid = library->GetLibraryObject("chair_guid", true, true);
    // Guid and hash lead to the same object, not just to equal ones, because the pointers are
    // compared.
    auto* byHash = library->GetLibraryObject(Game::HashedString::Compute("chair_guid"), true, true);
    ASSERT_TRUE(byGuid);
    EXPECT_EQ(byGuid, byHash);
    EXPECT_EQ(byGuid->BundleID(), Game::BundleID::Local) << "the first of two entries of one guid";
    // The second argument limits the lookup to downloaded content. With true the remote entry is
    // hidden; with false the next line finds it, although no such bundle was built.
    EXPECT_FALSE(library->GetLibraryObject("remote_guid", true, false)) << "not downloaded";
    EXPECT_TRUE(library->GetLibraryObject("remote_guid", false, false));
    EXPECT_FALSE(library->GetLibraryObject("missing", false, false));

    library->Initialize();
    EXPECT_EQ(library->overrides, 1);
}

TEST_F(ContentLibrariesTest, InstancesAreNumberedFromTheResetAndReleasedWithTheirHandles) {
    auto* library = TestLibrary::Instance();
    ASSERT_TRUE(library);
    library->Initialize();
    // Generated names start again from 0 here, which the exact names below rely on.
    library->ResetObjectCounter();
    auto& parent = Platform::GameObject::Create("Room");
    parent.GetTransform().SetPosition({10, 0, 0});
    auto* chair = library->GetLibraryObject("chair_guid", false, false);
    auto* first = library->InstantiateSceneObject(*chair);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Name(), "g0_chair_guid");
    EXPECT_FALSE(library->InstantiateSceneObject(*library->GetLibraryObject("broken_guid", false, false))) << "uses up number 1";
    // The caller's own name takes no number: g0 went to the first chair, 1 to the broken entry,
    // and the next unnamed chair becomes g2.
    auto* third = library->InstantiateSceneObject(*chair, "Chair", &parent.GetTransform());
    ASSERT_TRUE(third);
    EXPECT_EQ(third->Parent(), &parent);
    // The parent stands at x = 10, so keeping the world position at 0 means a local x of -10.
    EXPECT_NEAR(third->GetTransform().Position().x, 0.0f, 1e-5f) << "the world position is kept";
    EXPECT_EQ(library->InstantiateSceneObject(*chair)->Name(), "g2_chair_guid");
    // Three instances succeeded; the broken entry used up a number but left no handle.
    EXPECT_EQ(library->InstanceHandleCount(), 3u);

    auto material = library->LoadMaterial(*library->GetLibraryObject("wood_guid", false, false));
    ASSERT_TRUE(material);
    EXPECT_EQ(material->Name(), "Wood");
    EXPECT_FALSE(library->LoadMaterial(*chair)) << "a prefab is no material";
    EXPECT_EQ(library->MaterialHandleCount(), 1u);
    library->ReleaseObjects();
    EXPECT_EQ(library->InstanceHandleCount(), 0u);
    // A second release with no instances left must do no harm. The material count is read only
    // after it, so the test does not tell which call let the material go.
    library->ReleaseObjects();
    EXPECT_EQ(library->MaterialHandleCount(), 0u);
}

TEST_F(ContentLibrariesTest, DescriptorLibrariesKeepTheFirstOfRepeatedIdsAndSkipMembersThatDoNotFit) {
    // Four descriptors give three ids: mechanic 8 already stands for wall_paint, so the later
    // object of that id is dropped and the icon stays "paint". The number in _defaultReward does
    // not fit its member and must not spoil the rest.
    Platform::Resources::RegisterText("DescriptorsLibrary", R"({
        "_mechanicsDescriptors": [{"_mechanicType": 8, "_icon": "paint"}, {"_mechanicType": 512}],
        "_recyclingObjectDescriptors": [{"_objectId": "wall_paint", "_icon": "other"}, {"_objectId": "paper"}],
        "_defaultReward": 5
    })");
    auto* descriptors = Game::DescriptorsLibrary::Instance();
    ASSERT_TRUE(descriptors);
    const auto& byId = descriptors->DescriptorsById();
    EXPECT_EQ(byId.size(), 3u) << "whole, the repeat logged";
    EXPECT_EQ(byId.at("wall_paint")->Icon(), "paint");
    EXPECT_TRUE(byId.count("hiddenstuff"));
    EXPECT_TRUE(byId.count("paper"));

    // Type 3 is Bucks. Its second descriptor has no packs, so finding "few" and "many" below shows
    // that the first was kept. The text in place of the experience list leaves no default
    // experience descriptor.
    Platform::Resources::RegisterText("ResourcesLibrary", R"({
        "_resourceDescriptors": [{"resourceType": 3, "packDescriptors": [{"packType": 0, "name": "few"}, {"packType": 1, "name": "many"}]},
                                 {"resourceType": 3, "packDescriptors": []}],
        "_experienceDescriptors": "not a list"
    })");
    // The settings give the limits of each pack and the library gives its look; both texts are
    // registered before the library is asked for.
    Platform::Resources::RegisterText("GameSettings", R"({"_resourcesSettings": {"_resourcesSettings": [
        {"resourceType": 3, "packsSettings": [{"packType": 0, "value": 100}, {"packType": 1, "value": 500}]},
        {"resourceType": 0, "packsSettings": [{"packType": -1, "value": 1}]}]}})");
    Wendax::WenGameSettings<>::SetAssetType<Game::GameSettings>();
    auto* resources = Game::ResourcesLibrary::Instance();
    ASSERT_TRUE(resources);
    ASSERT_TRUE(resources->GetResourceDescriptor(Game::Currency::Bucks, 50));
    // 50 is within the first limit of 100 and gives "few". 5000 is beyond the last limit of 500
    // and still gets the last pack, "many".
    EXPECT_EQ(resources->GetResourceDescriptor(Game::Currency::Bucks, 50)->name, "few");
    EXPECT_EQ(resources->GetResourceDescriptor(Game::Currency::Bucks, 5000)->name, "many");
    EXPECT_FALSE(resources->GetResourceDescriptor(Game::Currency::Gems, 5)) << "band of type None";
    EXPECT_FALSE(resources->GetResourceDescriptor(Game::Currency::Keys, 5)) << "not in the settings";
    EXPECT_FALSE(resources->GetDefaultExperienceDescriptor());
    // The settings are static, so they are cleared here to keep later tests from reading these
    // packs.
    Wendax::WenGameSettings<>::ResetForTests();
}

}  // namespace
