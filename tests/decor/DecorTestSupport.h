#pragma once
// Shared set-up of the decoration model's tests: the economy's fixture (clock, player save,
// settings of the test's own, recording neighbours), a recording game layer, and content
// libraries made from documents of the test's own and installed as the libraries' instances.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "decor/DecorCatalogueViews.h"
#include "decor/DecorLinks.h"
#include "decor/RedecorLibrary.h"
#include "decor/StuffLibrary.h"
#include "economy/EconomyTestSupport.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace DecorTests {

/// Records what the decoration model asks of the game layer; answers from its fields.
class RecordingGameLayer final : public Game::IDecorGameLayer {
public:
    bool IsHouseLevelRunning() const override { return houseLevel; }
    bool CanStoreBeShown() const override { return storeShown; }
    void OpenStore(const std::string& source, Game::ActionInitiator initiator, std::optional<std::int32_t> sortingOrder,
                   std::optional<float> planeDistance) override;
    void ShowNotEnoughCashInHousePopup() override { calls.push_back("house popup"); }
    void ShowHint(const std::string& key, float seconds) override { calls.push_back("hint " + key + " " + std::to_string(seconds)); }
    bool IsEventActive(const std::string& id) const override { return id == activeEvent; }
    bool IsRoomsLibraryDebugEnabled() const override { return debugRooms; }
    bool IsTutorialLiveOpsLevelRunning() const override { return liveOpsTutorialLevel; }
    void HideAllTutorials() override { calls.push_back("hide tutorials"); }
    void ShowTapHint(Platform::RectTransform& target, Platform::Vector2 offset) override;
    void ShowInvalidPackPopup(Game::InventoryPackType packType, std::function<void(bool)> onClosed) override;
    void OpenFurniturePacksStore(Game::RoomType roomType, std::int32_t owned, const std::string& source, std::function<void()> onClosed) override;

    bool houseLevel = false, storeShown = false, debugRooms = false, liveOpsTutorialLevel = false;
    std::string activeEvent;
    std::vector<std::string> calls;
    /// The answer of the invalid-pack popup; the store's close, kept until the test runs it.
    bool openInvalidPack = false;
    std::function<void()> closeStore;
};

/// The catalogue's preview as a recording stand-in: what it was asked, as lines.
class RecordingPreview final : public Game::IRedecorObjectContent {
public:
    RecordingPreview() = default;
    RecordingPreview(const RecordingPreview& other) : IRedecorObjectContent(other) {}
    void Initialize(const std::shared_ptr<Game::RedecorLibraryObject>& object, Platform::Vector3 rotation, const Options& options) override;
    void UnloadContent() override { calls->push_back("unload"); }
    /// Shared, so that it outlives the preview.
    std::shared_ptr<std::vector<std::string>> calls = std::make_shared<std::vector<std::string>>();
    Options last;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<RecordingPreview>(*this); }
};

/// Remembers the tier it was coloured for.
class RecordingTierBackground final : public Game::IRedecorObjectCollectionItemPattern {
public:
    RecordingTierBackground() = default;
    RecordingTierBackground(const RecordingTierBackground& other) : IRedecorObjectCollectionItemPattern(other) {}
    void Initialize(Game::RedecorObjectTier value) override { tier = value; }
    std::optional<Game::RedecorObjectTier> tier;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<RecordingTierBackground>(*this); }
};

/// Rendered icons by guid.
class FakeCatalogueViews final : public Game::IDecorCatalogueViews {
public:
    std::optional<Game::ItemTexture> TryGetFurnitureTexture(const std::string& guid) const override;
    void MarkAllItemsAsInvisible() override { ++invisibleMarks; }
    std::map<std::string, Game::ItemTexture> icons;
    int invisibleMarks = 0;
};

/// An object of the furniture document: {"_guidString": guid, "_bundleID": bundle, ...}.
std::string FurnitureObject(const std::string& guid, int categoryType, int bundle = 1, int price = 100, const std::string& extra = "");
/// A furniture object of that category carrying the tags (a JSON list's inside), local unless told.
std::string Tagged(const std::string& guid, Game::RedecorCategoryType type, const std::string& tags, int bundle = 1);
/// A local furniture object of that category and tier value.
std::string Tiered(const std::string& guid, Game::RedecorCategoryType type, int tier);
/// A furniture category of the document with its objects.
std::string FurnitureCategory(const std::string& name, Game::RedecorCategoryType type, const std::vector<std::string>& objects);
/// A decoration slot of the item document; `tags` is a JSON list's inside.
std::string Slot(const std::string& guid, Game::DecorationCategoryType type, const std::string& tags = "");
std::string DecorCategory(Game::DecorationCategoryType type, const std::vector<std::string>& slots);
std::vector<std::string> Guids(const Game::RedecorLibrary::List& list);
std::vector<std::string> Guids(const Game::SlotList& list);
/// A library made from the document, installed as RedecorLibrary's instance.
Game::RedecorLibrary& UseFurniture(const std::string& json);
Game::StuffLibrary& UseItems(const std::string& json);

class DecorTest : public EconomyTests::EconomyTest {
protected:
    void SetUp() override;
    void TearDown() override;

    RecordingGameLayer _layer;
};

/// A child object with a rectangle and the component.
template <class T>
T& Child(Platform::GameObject& parent, const std::string& name) {
    auto& object = parent.CreateChild(name);
    object.AddComponent<Platform::RectTransform>();
    return object.AddComponent<T>();
}

/// The pack draws' fixture: the hub's inventory blocks from a test's pack entries.
class PackTest : public DecorTest {
protected:
    /// The hub with those pack entries (percent mode off unless the open settings say).
    static void UsePacks(const std::string& packs, const std::string& openSettings = "{}");
    /// One pack entry: {"PackType", "Items_Total", extra members}.
    static std::string Pack(Game::InventoryPackType type, int total, const std::string& extra = "");
};

}  // namespace DecorTests
