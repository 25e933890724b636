/*
 * Builds the assets, furniture and rooms that the contest tests work on. BuiltAssets points the
 * asset system at the built content and at a test server for the remote part, while RoomTest
 * writes small libraries as JSON text and creates a level with a stage in it. RoomTest's helpers
 * then add walls, floors, slots and items to that level, looking furniture up in the library that
 * SetUp installs, so they work only between SetUp and TearDown. The free functions at the end turn
 * bytes into hex text and back, and write room designs and a rooms library as JSON.
 */
#include "contests/ContestsTestSupport.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>

#include "decor/StuffLibrary.h"
#include "gameplay/GameplaySceneTypes.h"
#include "platform/assets/AssetSystem.h"
#include "platform/assets/ContentLayout.h"
#include "platform/core/Errors.h"
#include "platform/http/HttpClient.h"
#include "platform/storage/FileSystem.h"
#include "platform/scene/Transform.h"
#include "platform/storage/Resources.h"
#include "state/GameSaveData.h"
#include "state/HashedString.h"

namespace ContestsTests {
namespace {

// The arguments go into the JSON without escaping, so they must not contain quotes or backslashes
// of their own. The exception is tags, which is raw list content: each tag brings its quotes, and
// the empty default gives an empty list.
std::string Entry(const std::string& guid, Game::RedecorCategoryType type, int bundle = 1, const std::string& tags = "") {
    return R"({"_guidString": ")" + guid + R"(", "_bundleID": )" + std::to_string(bundle) + R"(, "_categoryType": )" +
           std::to_string(static_cast<int>(type)) + R"(, "_tags": [)" + tags + "]}";
}

std::string Category(const std::string& name, Game::RedecorCategoryType type, const std::vector<std::string>& objects) {
    std::string joined;
    // A comma goes before each object but the first, so an empty list still gives valid JSON.
    for (const auto& object : objects) joined += (joined.empty() ? "" : ",") + object;
    return R"({"_name": ")" + name + R"(", "_caterogyType": )" + std::to_string(static_cast<int>(type)) + R"(, "_objects": [)" + joined + "]}";
}

std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

/// "assets" beside a folder of the test program's path (the build tree's content).
std::string BuiltContent() {
    // This link is Linux's path to the running executable, so the search does not depend on the
    // working directory.
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe");
    // Walks upward and takes the nearest match: from /b/tests/run it tries /b/tests/assets and
    // then /b/assets. The root folder itself is not tried, and an empty result means nothing was
    // found.
    for (auto dir = exe.parent_path(); !dir.empty() && dir != dir.root_path(); dir = dir.parent_path())
        if (std::filesystem::is_regular_file(dir / "assets" / "catalog.json")) return (dir / "assets").string();
    return {};
}

}  // namespace

// A failed ASSERT leaves only this function, and the caller runs on, so it has to check for a
// fatal failure itself. Asset types are registered after the reset and before the asset system is
// configured and initialized.
void BuiltAssets::Start() {
    const auto built = BuiltContent();
    ASSERT_FALSE(built.empty()) << "the built content is missing";
    Game::GameplaySceneTypes::RegisterWithLowerLayers();
    Platform::Assets::AssetSystem::ResetForTests();
    Game::RoomsLibrary::RegisterAssetType();
    Game::RedecorLibrary::RegisterAssetType();
    Game::StuffLibrary::RegisterAssetType();
    _cache = Platform::FileSystem::CreateTemporaryFolder("contests-assets-");
    _server.Start();
    // Set as soon as the server runs, so that Stop still cleans up when an assertion further down
    // fails.
    _started = true;
    _server.Content().SetContentDir(built + "/" + Platform::Assets::ContentLayout::RemoteFolder);
    Platform::Assets::AssetSystemSettings settings;
    settings.BuiltInFolder = built;
    settings.CacheFolder = _cache;
    // The address is built once, after the server has started, and the lambda keeps its own copy,
    // so it does not depend on this function's locals.
    settings.RemoteUrl = [url = _server.BaseUrl() + "/cdn/android"] { return url; };
    Platform::Assets::AssetSystem::Configure(settings);
    auto init = Platform::Assets::AssetSystem::InitializeAsync();
    init.WaitForCompletion();
    ASSERT_EQ(Platform::Assets::AsyncOperationStatus::Succeeded, init.Status()) << Platform::FullText(init.OperationException());
    // The handle is released last because the assertion above still reads its status and
    // exception.
    Platform::Assets::AssetSystem::Release(init);
}

// Does nothing unless Start got as far as running the server, and a second call has no effect. The
// cache folder goes last, once requests have ended and the asset system is reset, so that neither
// is still using it.
void BuiltAssets::Stop() {
    if (!_started) return;
    _started = false;
    _server.Stop();
    Platform::Http::HttpClient::WaitIdle();
    Platform::Assets::AssetSystem::ResetForTests();
    Platform::FileSystem::DeleteTree(_cache);
}

void RoomTest::SetUp() {
    AssetSystemTest::SetUp();
    // The only asset built is the mug. In the items below, mug_red and mug_remote share it under
    // different bundle numbers, while mug_broken refers to an asset that does not exist, for tests
    // of a failed load.
    Build({{"Local", false, {{"mug", "Prefab", R"({"Name":"Mug"})", {}, {}, "mug_asset"}}}});
    Initialize();
    using C = Game::RedecorCategoryType;
    const std::string furniture =
        R"({"_categories": [)" +
        Category("Walls", C::Wall, {Entry("paint_white", C::Wall, 1, R"("Wall_Paint")"), Entry("wallpaper_rose", C::Wall, 1, R"("Wall_Wallpaper")")}) +
        "," + Category("Floors", C::Floor, {Entry("parquet_oak", C::Floor), Entry("tiles_grey", C::Floor)}) + "," +
        Category("Sofas", C::Sofa, {Entry("sofa_green", C::Sofa), Entry("sofa_red", C::Sofa)}) + "," +
        Category("Lamps", C::FloorLight, {Entry("lamp_tall", C::FloorLight)}) + "," +
        Category("Windows", C::Windows1, {Entry("window_remote", C::Windows1, 10), Entry("window_white", C::Windows1)}) + "]}";
    Game::RedecorLibrary::SetInstance(std::make_shared<Game::RedecorLibrary>("RedecorLibrary", Bytes(furniture)));
    const std::string items = R"({"_categories": [{"_name": "Kitchen", "_objects": [
        {"_guidString": "mug_red", "_bundleID": 1, "_assetRef": "mug_asset"},
        {"_guidString": "mug_remote", "_bundleID": 10, "_assetRef": "mug_asset"},
        {"_guidString": "mug_broken", "_bundleID": 1, "_assetRef": "no_such_asset"}]}]})";
    Game::StuffLibrary::SetInstance(std::make_shared<Game::StuffLibrary>("StuffLibrary", Bytes(items)));
    _level = &Platform::GameObject::Create("Level");
    _level->AddComponent<RoomLevel>();
    auto& room = Platform::GameObject::Create("Room");
    room.SetParent(_level, false);
    // The room stands away from the origin, so a mix-up of local and world positions changes the
    // result.
    room.GetTransform().SetPosition({2, 0, -3});
    _stage = &room.AddComponent<Game::RenovationStage>();
}

// The libraries are dropped before the base class takes down the asset system, the reverse of the
// order in SetUp.
void RoomTest::TearDown() {
    Game::RedecorLibrary::ResetInstance();
    Game::StuffLibrary::ResetInstance();
    AssetSystemTest::TearDown();
}

// Creates the save data on first use and returns the same instance afterwards, so changes made
// through one call are seen by the next.
Game::GameSaveData& RoomTest::Save() {
    if (!Game::GameSaveData::Instance()) Game::GameSaveData::SetDataProvider(Game::GameSaveData::CreateDataProvider());
    return *Game::GameSaveData::Instance();
}

// Walks the path from parent, or from the stage when parent is null. Folders on the way are reused
// or created, but the last part is always a new object: asking twice for "Walls/Left" gives one
// Walls with two children named Left.
Platform::GameObject& RoomTest::Object(const std::string& path, Platform::GameObject* parent) {
    Platform::GameObject* at = parent ? parent : &_stage->GetGameObject();
    std::size_t start = 0;
    while (true) {
        const auto slash = path.find('/', start);
        const auto name = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        Platform::GameObject* child = nullptr;
        for (auto* c : at->Children())
            if (c->Name() == name) child = c;
        if (!child || slash == std::string::npos) {
            child = &Platform::GameObject::Create(name);
            child->SetParent(at, false);
        }
        at = child;
        if (slash == std::string::npos) return *at;
        start = slash + 1;
    }
}

// An empty guid stands for no furniture and gives null, which lets the tile lists below describe
// bare tiles.
Game::RedecorLibraryObject* RoomTest::Furniture(const std::string& guid) {
    return guid.empty() ? nullptr : Game::RedecorLibrary::Instance()->GetObject(Hash(guid), false, false);
}

std::int32_t RoomTest::Hash(const std::string& text) { return Game::HashedString::Compute(text); }

Game::RedecorWall& RoomTest::Wall(const std::string& path, const std::vector<std::string>& tiles) {
    auto& wall = Add<Game::RedecorWall>(path);
    // The count must be set before the loop, which writes to the tiles by index.
    wall.SetTilesCount(static_cast<std::int32_t>(tiles.size()));
    for (std::size_t i = 0; i < tiles.size(); ++i) wall.Tiles[i].Object = Furniture(tiles[i]);
    return wall;
}

Game::RedecorFloor& RoomTest::Floor(const std::string& path, const std::vector<std::string>& tiles) {
    auto& floor = Add<Game::RedecorFloor>(path);
    floor.SetTilesCount(static_cast<std::int32_t>(tiles.size()));
    for (std::size_t i = 0; i < tiles.size(); ++i) floor.TileObjects[i] = Furniture(tiles[i]);
    return floor;
}

// The category is set before anything is applied, and an empty guid leaves the slot without an
// object.
Game::RenovationPlaceholder& RoomTest::Slot(const std::string& path, Game::RedecorCategoryType category, const std::string& applied) {
    auto& slot = Add<Game::RenovationPlaceholder>(path);
    slot._categoryType = category;
    if (!applied.empty()) slot.ApplyLibraryObject(Furniture(applied), false, "test");
    return slot;
}

// Items hang under the level and not under the room. The position is set after parenting, so it is
// the final world position.
Game::Stuff& RoomTest::Item(const std::string& name, const std::string& guid, Platform::Vector3 position, Platform::Vector3 angles) {
    auto& object = Platform::GameObject::Create(name);
    object.SetParent(_level, false);
    object.GetTransform().SetPosition(position);
    object.GetTransform().SetEulerAngles(angles);
    auto& stuff = object.AddComponent<Game::Stuff>();
    stuff.SetGuid(guid);
    return stuff;
}

// The reverse of the lists given to Wall and Floor: a null entry becomes an empty string, so both
// forms can be compared directly.
std::vector<std::string> RoomTest::Tiles(const Game::RedecorSurfaceTiles::Entries& entries) {
    std::vector<std::string> guids;
    for (const auto* entry : entries) guids.push_back(entry ? entry->GuidString() : "");
    return guids;
}

// Characters that are not hex digits are skipped, so the text may be spaced freely. The loop takes
// whole pairs and drops an odd last digit: "0a ff 1" gives the bytes 0a and ff.
std::vector<std::uint8_t> Hex(const std::string& text) {
    std::vector<std::uint8_t> bytes;
    std::string digits;
    for (char c : text)
        if (std::isxdigit(static_cast<unsigned char>(c))) digits += c;
    for (std::size_t i = 0; i + 1 < digits.size(); i += 2) bytes.push_back(static_cast<std::uint8_t>(std::stoi(digits.substr(i, 2), nullptr, 16)));
    return bytes;
}

std::string HexText(const std::vector<std::uint8_t>& bytes) {
    static const char* digits = "0123456789abcdef";
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // A space goes before every fourth byte except the first, so 0, 1, 2, 3, 255 becomes
        // "00010203 ff". Hex reads this form back.
        if (i > 0 && i % 4 == 0) text += ' ';
        text += digits[bytes[i] >> 4];
        text += digits[bytes[i] & 15];
    }
    return text;
}

std::string Design(const std::string& room, int number, const std::string& data) {
    return R"({"roomID": ")" + room + R"(", "designN": )" + std::to_string(number) + R"(, "data": ")" + data + R"("})";
}

// Designs must already be JSON objects, as Design returns them, while queue entries are plain
// names that get their quotes here. Two empty lists still give a valid library text.
std::shared_ptr<Game::RoomsLibrary> Library(const std::vector<std::string>& designs, const std::vector<std::string>& queue) {
    std::string text = R"({"_roomDesigns": [)";
    for (std::size_t i = 0; i < designs.size(); ++i) text += (i ? "," : "") + designs[i];
    text += R"(], "_predefinedQueue": [)";
    for (std::size_t i = 0; i < queue.size(); ++i) text += std::string(i ? "," : "") + "\"" + queue[i] + "\"";
    text += "]}";
    return std::make_shared<Game::RoomsLibrary>("RoomsLibrary", std::vector<std::uint8_t>(text.begin(), text.end()));
}

}  // namespace ContestsTests
