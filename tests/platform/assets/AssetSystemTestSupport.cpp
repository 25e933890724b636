/*
 * Gives the asset tests a temporary content tree, a local server and a frame loop they drive by
 * hand. SetUp points the asset system at folders that are still empty; a test then calls Build to
 * fill them and Initialize to load the catalogue. PumpUntil alternates between letting background
 * work finish and running a frame, which is how pending operations reach their end.
 */
#include "AssetSystemTestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "platform/data/JsonValue.h"
#include "platform/http/HttpClient.h"
#include "platform/runtime/WorkerPool.h"
#include "platform/storage/FileSystem.h"

namespace AssetTests {

using Platform::Assets::AssetSystem;
using Platform::Assets::AssetSystemSettings;

// Tests rely on the order: index 0 is Local, index 1 is Music, and Music's first asset is
// music_map. room_1 depends on sofa, which makes Rooms need Furniture.
std::vector<SourceBundle> StandardContent() {
    return {
        {"Local", false, {{"intro", "Text", "Welcome home"}, {"menu", "Scene", R"({"Roots":[{"Name":"Menu"}]})"}}},
        {"Music", true, {{"music_map", "Text", "map playlist", {"music"}}, {"music_level", "Text", "level playlist", {"music"}}}},
        {"Furniture", true, {{"sofa", "Prefab", R"({"Name":"Sofa","Children":[{"Name":"Cushion"}]})", {}, {}, SofaGuid}}},
        {"Rooms", true, {{"room_1", "Scene", R"({"Roots":[{"Name":"Room"}]})", {"levels"}, {"sofa"}}}},
    };
}

void AssetSystemTest::SetUp() {
    FrameLoopTest::SetUp();
    // The asset system's state is static, so whatever an earlier test left must go first.
    AssetSystem::ResetForTests();
    _root = Platform::FileSystem::CreateTemporaryFolder("asset-system-test-");
    _cache = _root + "/cache";
    // Has to run before BaseUrl is read for the settings below.
    _server.Start();
    AssetSystemSettings settings;
    settings.BuiltInFolder = BuildFolder();
    settings.CacheFolder = _cache;
    // The address is captured by value, so it stays the same after the server stops.
    settings.RemoteUrl = [url = _server.BaseUrl() + "/cdn/android"] { return url; };
    settings.StallTimeout = Platform::TimeSpan::FromSeconds(1);
    AssetSystem::Configure(settings);
}

// The order matters: transfers end before the system is reset, and the folder is deleted last,
// when nothing should be using its files.
void AssetSystemTest::TearDown() {
    _server.Stop();
    Platform::Http::HttpClient::WaitIdle();
    AssetSystem::ResetForTests();
    FrameLoopTest::TearDown();
    Platform::FileSystem::DeleteTree(_root);
}

Platform::Assets::AssetCatalog AssetSystemTest::Build(const std::vector<SourceBundle>& bundles, int version,
                                                      const std::string& folder) {
    const auto source = _root + "/source-" + folder;
    Platform::JsonValue list = Platform::JsonValue::array();
    for (const auto& bundle : bundles) {
        Platform::JsonValue assets = Platform::JsonValue::array();
        for (const auto& asset : bundle.Assets) {
            // Relative to the source folder: intro of Local becomes "Local/intro.txt" under
            // source-out.
            const auto file = bundle.Name + "/" + asset.Key + ".txt";
            std::filesystem::create_directories(source + "/" + bundle.Name);
            // Binary mode keeps line ends as given, so content sizes do not vary by platform.
            std::ofstream(source + "/" + file, std::ios::binary) << asset.Content;
            Platform::JsonValue entry = {{"Key", asset.Key}, {"Type", asset.Type}, {"File", file},
                                         {"Labels", asset.Labels}, {"Dependencies", asset.Dependencies}};
            if (!asset.Guid.empty()) entry["Guid"] = asset.Guid;
            assets.push_back(std::move(entry));
        }
        list.push_back({{"Name", bundle.Name}, {"Remote", bundle.Remote}, {"Assets", std::move(assets)}});
    }
    // Needed when no asset has created the folder yet, as with an empty bundle list.
    std::filesystem::create_directories(source);
    std::ofstream(source + "/" + Platform::Assets::ContentLayout::SourceFileName)
        << Platform::JsonValue{{"Version", version}, {"Bundles", list}}.dump(2);
    auto catalog = Platform::Assets::CatalogBuilder::Build(source, BuildFolder(folder));
    // Other folders leave _catalog and the served content unchanged until a test calls ServeBuild.
    if (folder == "out") {
        _catalog = catalog;
        ServeBuild(folder);
    }
    return catalog;
}

void AssetSystemTest::ServeBuild(const std::string& folder) {
    _server.Content().SetContentDir(BuildFolder(folder) + "/" + Platform::Assets::ContentLayout::RemoteFolder);
}

void AssetSystemTest::Initialize() {
    auto handle = AssetSystem::InitializeAsync();
    handle.WaitForCompletion();
    ASSERT_EQ(Platform::Assets::AsyncOperationStatus::Succeeded, handle.Status())
        << Platform::FullText(handle.OperationException());
    AssetSystem::Release(handle);
}

void AssetSystemTest::PumpUntil(const std::function<bool()>& done) {
    // A hang guard only: every pass waits on the work itself.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!done()) {
        // FAIL returns from this function, which ends the loop.
        if (std::chrono::steady_clock::now() > limit) FAIL() << "hang guard: still waiting after a minute";
        Platform::Http::HttpClient::WaitIdle();
        Platform::WorkerPool::Instance().WaitIdle();
        RunFrames(1);
    }
}

std::string AssetSystemTest::CachedBundlePath(const std::string& bundle) const {
    const auto* entry = _catalog.FindBundle(bundle);
    // For example "Music.", the digest and ".bundle". The digest is from _catalog, so a newer
    // build's file has another path.
    return _cache + "/bundles/" + bundle + "." + (entry ? entry->Sha256 : std::string("?")) + ".bundle";
}

std::size_t AssetSystemTest::Requests(const std::string& file) {
    std::size_t count = 0;
    for (const auto& entry : _server.Journal().Entries())
        if (entry.Path.ends_with("/" + file)) ++count;
    return count;
}

}  // namespace AssetTests
