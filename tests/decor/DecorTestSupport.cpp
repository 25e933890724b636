/*
 * Builds the doubles and JSON documents that the decoration tests run on. The game layer and
 * preview turn each request into a line of text, so a test can compare both what was asked and in
 * which order. The document helpers nest: object and slot texts go into categories, and the
 * finished text is parsed into a library installed as the shared instance, or passed to
 * UseSettings. The fixture links its recording layer for the length of one test.
 */
#include "decor/DecorTestSupport.h"

#include "platform/core/ProcessState.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace DecorTests {

// Absent optionals are written as "-", which keeps them apart from a real 0. The float is printed
// with six decimals, so a distance of 1.5 appears as "1.500000".
void RecordingGameLayer::OpenStore(const std::string& source, Game::ActionInitiator initiator, std::optional<std::int32_t> sortingOrder,
                                   std::optional<float> planeDistance) {
    calls.push_back("store " + source + " " + std::to_string(static_cast<int>(initiator)) + " " +
                    (sortingOrder ? std::to_string(*sortingOrder) : "-") + " " + (planeDistance ? std::to_string(*planeDistance) : "-"));
}

// The rotation is not recorded. A clone gets its own `calls` list, since the copy constructor
// leaves that field to its initializer, so a test must read the list of the instance that was
// initialized.
void RecordingPreview::Initialize(const std::shared_ptr<Game::RedecorLibraryObject>& object, Platform::Vector3, const Options& options) {
    calls->push_back("initialize " + object->GuidString());
    last = options;
}

std::optional<Game::ItemTexture> FakeCatalogueViews::TryGetFurnitureTexture(const std::string& guid) const {
    auto found = icons.find(guid);
    if (found == icons.end()) return std::nullopt;
    return found->second;
}

// Only the vertical offset is kept, cut toward zero: -12.7 is recorded as -12.
void RecordingGameLayer::ShowTapHint(Platform::RectTransform& target, Platform::Vector2 offset) {
    calls.push_back("tap hint " + target.GetGameObject().Name() + " " + std::to_string(static_cast<int>(offset.y)));
}

void RecordingGameLayer::ShowInvalidPackPopup(Game::InventoryPackType packType, std::function<void(bool)> onClosed) {
    calls.push_back("invalid pack " + Game::InventoryPackTypeInfo::Name(packType));
    // The answer is given before this call returns, so `openInvalidPack` has to be set before the
    // popup is requested.
    if (onClosed) onClosed(openInvalidPack);
}

void RecordingGameLayer::OpenFurniturePacksStore(Game::RoomType roomType, std::int32_t owned, const std::string& source,
                                                 std::function<void()> onClosed) {
    calls.push_back("packs store " + std::to_string(static_cast<int>(roomType)) + " " + std::to_string(owned) + " " + source);
    // Unlike the popup, the store stays open until the test runs this callback. A second opening
    // replaces the one kept.
    closeStore = std::move(onClosed);
}

// Values are pasted in without escaping, so a guid must not contain quotes or backslashes. `extra`
// is one or more complete members without a leading comma, such as "_tier": 2.
std::string FurnitureObject(const std::string& guid, int categoryType, int bundle, int price, const std::string& extra) {
    return R"({"_guidString": ")" + guid + R"(", "_bundleID": )" + std::to_string(bundle) + R"(, "_categoryType": )" +
           std::to_string(categoryType) + R"(, "_price": )" + std::to_string(price) + (extra.empty() ? "" : ", " + extra) + "}";
}

namespace {

std::string Joined(const std::vector<std::string>& entries) {
    std::string joined;
    // The comma depends on text already being there, so entries must not be empty. No entries give
    // an empty string, which leaves a valid empty JSON array in the callers.
    for (const auto& entry : entries) joined += (joined.empty() ? "" : ",") + entry;
    return joined;
}

}  // namespace

std::string Tagged(const std::string& guid, Game::RedecorCategoryType type, const std::string& tags, int bundle) {
    return FurnitureObject(guid, static_cast<int>(type), bundle, 100, R"("_tags": [)" + tags + "]");
}

std::string Tiered(const std::string& guid, Game::RedecorCategoryType type, int tier) {
    return FurnitureObject(guid, static_cast<int>(type), 1, 100, R"("_tier": )" + std::to_string(tier));
}

// The category's key is spelled `_caterogyType`, while the objects inside use `_categoryType`.
// Both spellings have to stay as they are in the documents.
std::string FurnitureCategory(const std::string& name, Game::RedecorCategoryType type, const std::vector<std::string>& objects) {
    return R"({"_name": ")" + name + R"(", "_caterogyType": )" + std::to_string(static_cast<int>(type)) + R"(, "_objects": [)" +
           Joined(objects) + "]}";
}

std::string Slot(const std::string& guid, Game::DecorationCategoryType type, const std::string& tags) {
    return R"({"_slotGuid": ")" + guid + R"(", "CategoryType": )" + std::to_string(static_cast<int>(type)) + R"(, "Tags": [)" + tags + "]}";
}

std::string DecorCategory(Game::DecorationCategoryType type, const std::vector<std::string>& slots) {
    return R"({"_categoryType": )" + std::to_string(static_cast<int>(type)) + R"(, "_slots": [)" + Joined(slots) + "]}";
}

std::vector<std::string> Guids(const Game::RedecorLibrary::List& list) {
    std::vector<std::string> guids;
    for (const auto& object : list) guids.push_back(object->GuidString());
    return guids;
}

std::vector<std::string> Guids(const Game::SlotList& list) {
    std::vector<std::string> guids;
    for (const auto& slot : list) guids.push_back(slot->SlotGuid());
    return guids;
}

void PackTest::UsePacks(const std::string& packs, const std::string& openSettings) {
    UseSettings(R"({"_inventorySettings": {"_packs": [)" + packs + R"(]}, "_inventoryPackOpenSettings": )" + openSettings + "}");
}

std::string PackTest::Pack(Game::InventoryPackType type, int total, const std::string& extra) {
    return R"({"PackType": )" + std::to_string(static_cast<int>(type)) + R"(, "Items_Total": )" + std::to_string(total) +
           (extra.empty() ? "" : ", " + extra) + "}";
}

namespace {
std::vector<std::uint8_t> Bytes(const std::string& json) { return {json.begin(), json.end()}; }
}  // namespace

// The caller gets a plain reference without ownership, so it should not be used after another
// library has been installed.
Game::RedecorLibrary& UseFurniture(const std::string& json) {
    auto library = std::make_shared<Game::RedecorLibrary>("RedecorLibrary", Bytes(json));
    Game::RedecorLibrary::SetInstance(library);
    return *library;
}

Game::StuffLibrary& UseItems(const std::string& json) {
    auto library = std::make_shared<Game::StuffLibrary>("StuffLibrary", Bytes(json));
    Game::StuffLibrary::SetInstance(library);
    return *library;
}

void DecorTest::SetUp() {
    EconomyTest::SetUp();
    Game::DecorLinks::SetGameLayer(&_layer);
}

void DecorTest::TearDown() {
    // The link is a raw pointer to a member of this fixture, so it is cleared before the fixture
    // is destroyed.
    Game::DecorLinks::SetGameLayer(nullptr);
    EconomyTest::TearDown();
}

}  // namespace DecorTests
