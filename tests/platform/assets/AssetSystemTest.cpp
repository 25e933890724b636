/*
 * Runs the asset system against content built to disk and served by a test HTTP server, and checks
 * what callers see: handle states, error texts, request counts and cache files. A test typically
 * builds StandardContent, calls Initialize, starts operations and then pumps frames until their
 * handles are done. Failures arrive through a handle's status and exception, which MessageOf turns
 * into text to compare. Expected sizes and hashes come from _catalog, which a build into the
 * default folder sets. Builds into other folders play the part of newer or altered content and
 * leave _catalog as it was.
 */
#include "platform/assets/AssetSystem.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "AssetSystemTestSupport.h"
#include "platform/assets/Sha256.h"
#include "platform/core/Console.h"
#include "platform/storage/FileSystem.h"

namespace {

using namespace Platform::Assets;
using AssetTests::StandardContent;

// The "no error" text makes a test that expected a failure report a readable mismatch when the
// operation succeeded instead.
std::string MessageOf(const std::exception_ptr& error) { return error ? Platform::ErrorMessage(error) : "no error"; }

// Extends the support fixture of the same name, so the tests below get its server, cache folder
// and frame loop as well as these shortcuts.
class AssetSystemTest : public AssetTests::AssetSystemTest {
protected:
    // Expects success and takes ownership of the handle: the result is copied out first, because
    // Result() throws once the last release has happened. The caller must not use or release the
    // handle afterwards.
    template <class T>
    T Wait(const AsyncOperationHandle<T>& handle) {
        Pump(handle);
        EXPECT_EQ(AsyncOperationStatus::Succeeded, handle.Status()) << MessageOf(handle.OperationException());
        T result = handle.Result();
        AssetSystem::Release(handle);
        return result;
    }
    // Bytes still to be fetched for the key, so 0 means that it is local or fully cached.
    std::int64_t Size(const std::string& key) { return Wait(AssetSystem::GetDownloadSizeAsync(key)); }
    /// Downloads and returns the handle's error (none on success).
    std::exception_ptr Download(const std::string& key) {
        // Pumps frames instead of calling WaitForCompletion, which throws for a download that
        // still needs a frame.
        auto handle = AssetSystem::DownloadDependenciesAsync(key);
        Pump(handle);
        auto error = handle.OperationException();
        AssetSystem::Release(handle);
        return error;
    }
    // The size the catalogue states, not that of a file on disk. The bundle must be in _catalog,
    // since an unknown name has no entry to read.
    std::int64_t SizeOf(const std::string& bundle) { return _catalog.FindBundle(bundle)->Size; }
};

TEST_F(AssetSystemTest, InitialisationReadsTheBuiltInCatalogue) {
    Build(StandardContent());
    EXPECT_FALSE(AssetSystem::IsInitialized());
    auto handle = AssetSystem::InitializeAsync();
    EXPECT_FALSE(handle.IsDone()) << "done in the next frame's update";
    RunFrames(1);
    ASSERT_TRUE(handle.IsDone());
    ASSERT_EQ(AsyncOperationStatus::Succeeded, handle.Status()) << MessageOf(handle.OperationException());
    EXPECT_TRUE(AssetSystem::IsInitialized());
    EXPECT_EQ(AssetCatalog::Id, handle.Result()->LocatorId());
    // The catalogue's hash is that of the file's bytes as they lie on disk, so it can be compared
    // with a digest taken here.
    EXPECT_EQ(Sha256::OfFile(BuildFolder() + "/catalog.json"), AssetSystem::CatalogHash());
    auto locators = AssetSystem::ResourceLocators();
    ASSERT_EQ(1u, locators.size());
    EXPECT_EQ(_catalog.Keys(), locators[0]->Keys());
}

TEST_F(AssetSystemTest, AMissingOrUnreadableCatalogueFailsInitialisation) {
    // Nothing has been built yet, so the configured folder holds no catalog.json.
    auto missing = AssetSystem::InitializeAsync();
    missing.WaitForCompletion();
    EXPECT_EQ(AsyncOperationStatus::Failed, missing.Status());
    EXPECT_EQ("The content catalogue '" + BuildFolder() + "/catalog.json' is missing.", MessageOf(missing.OperationException()));

    Build(StandardContent());
    // Cuts the JSON off in the middle of the list. The temporary stream closes at the end of the
    // statement, so the text is on disk before the next read.
    std::ofstream(BuildFolder() + "/catalog.json") << "{\"Version\": 1, \"Bundles\": [";
    // A failed attempt does not block a later one: this second call reads the folder again and
    // fails for a different reason.
    auto broken = AssetSystem::InitializeAsync();
    broken.WaitForCompletion();
    EXPECT_EQ(AsyncOperationStatus::Failed, broken.Status());
    EXPECT_THROW(std::rethrow_exception(broken.OperationException()), AssetFormatException);
    EXPECT_FALSE(AssetSystem::IsInitialized());
    // Using the system too early still returns a handle; the error is reported through it rather
    // than thrown by the call.
    auto size = AssetSystem::GetDownloadSizeAsync("intro");
    size.WaitForCompletion();
    EXPECT_EQ("The asset system is not initialized.", MessageOf(size.OperationException()));
}

TEST_F(AssetSystemTest, ANewerCachedCatalogueWinsAndABrokenOneIsDropped) {
    Build(StandardContent(), 1);
    auto newer = StandardContent();
    newer[0].Assets.push_back({"outro", "Text", "Goodbye"});
    // The separate folder keeps version 1 as the built-in catalogue, while version 2 is copied
    // into the cache by hand.
    Build(newer, 2, "v2");
    std::filesystem::create_directories(_cache);
    std::filesystem::copy_file(BuildFolder("v2") + "/catalog.json", _cache + "/catalog.json");
    Initialize();
    EXPECT_FALSE(AssetSystem::ResourceLocators()[0]->Keys().empty());
    // Two catalogues are available here, and the matching hash shows that version 2 from the cache
    // was chosen over the built-in version 1.
    EXPECT_EQ(Sha256::OfFile(_cache + "/catalog.json"), AssetSystem::CatalogHash());

    // Capturing starts after the first initialisation, so the count below covers just the one that
    // meets the broken file.
    Platform::ConsoleCapture console;
    std::ofstream(_cache + "/catalog.json") << "garbage";
    Initialize();
    EXPECT_EQ(Sha256::OfFile(BuildFolder() + "/catalog.json"), AssetSystem::CatalogHash());
    EXPECT_EQ(1u, console.Count("Dropped the cached content catalogue: The content catalogue '" + _cache +
                                "/catalog.json' is not valid: it is not JSON."));
    // With the bad file deleted, the next start does not trip over it again.
    EXPECT_FALSE(std::filesystem::exists(_cache + "/catalog.json"));
}

TEST_F(AssetSystemTest, TheSizeOfAKeyCountsTheRemoteBundlesItNeedsThatAreNotCached) {
    Build(StandardContent());
    Initialize();
    EXPECT_EQ(0, Size("intro")) << "local content";
    EXPECT_EQ(SizeOf("Music"), Size("music_map"));
    EXPECT_EQ(SizeOf("Music"), Size("music")) << "a label";
    // room_1 lies in Rooms and depends on sofa, which lies in Furniture, so both bundles count.
    EXPECT_EQ(SizeOf("Rooms") + SizeOf("Furniture"), Size("room_1")) << "with its dependency";
    EXPECT_EQ(SizeOf("Furniture"), Size(AssetTests::SofaGuid)) << "by guid";
    // room_1 needs Rooms and Furniture, sofa needs Furniture again and music_level needs Music.
    // The sum has three terms, not four, because the bundles are merged before their sizes are
    // added.
    auto both = AssetSystem::GetDownloadSizeAsync(std::vector<std::string>{"room_1", "sofa", "music_level"});
    EXPECT_EQ(SizeOf("Rooms") + SizeOf("Furniture") + SizeOf("Music"), both.WaitForCompletion()) << "each bundle once";
    AssetSystem::Release(both);

    auto unknown = AssetSystem::GetDownloadSizeAsync("lamp");
    unknown.WaitForCompletion();
    EXPECT_EQ(AsyncOperationStatus::Failed, unknown.Status());
    EXPECT_EQ("No asset has the key 'lamp'.", MessageOf(unknown.OperationException()));

    // A cached bundle of another size than the catalogue's is missing: all of it remains, and it
    // downloads again.
    ASSERT_EQ(nullptr, Download("music_map"));
    EXPECT_EQ(0, Size("music_map"));
    // One byte too long is enough to make the copy count as missing. The expected size is then the
    // whole bundle, not the difference of one byte.
    std::filesystem::resize_file(CachedBundlePath("Music"), static_cast<std::uintmax_t>(SizeOf("Music") + 1));
    EXPECT_EQ(SizeOf("Music"), Size("music_map"));
    ASSERT_EQ(nullptr, Download("music_map"));
    // One request for the first download and one for the repeat; the size queries in between cause
    // none.
    EXPECT_EQ(2u, Requests("Music.bundle"));
    EXPECT_EQ(_catalog.FindBundle("Music")->Sha256, Sha256::OfFile(CachedBundlePath("Music")));
}

TEST_F(AssetSystemTest, ADownloadFetchesTheMissingBundlesIntoTheCacheWithItsProgress) {
    Build(StandardContent());
    Initialize();
    // The total is expected at once, before any frame has run, with nothing counted as downloaded
    // yet.
    auto handle = AssetSystem::DownloadDependenciesAsync("room_1");
    const auto total = SizeOf("Rooms") + SizeOf("Furniture");
    EXPECT_EQ(total, handle.GetDownloadStatus().TotalBytes);
    EXPECT_EQ(0, handle.GetDownloadStatus().DownloadedBytes);
    Pump(handle);
    ASSERT_EQ(AsyncOperationStatus::Succeeded, handle.Status()) << MessageOf(handle.OperationException());
    EXPECT_EQ(total, handle.GetDownloadStatus().DownloadedBytes);
    EXPECT_EQ(1.0f, handle.PercentComplete());
    AssetSystem::Release(handle);

    for (const auto* bundle : {"Rooms", "Furniture"}) {
        SCOPED_TRACE(bundle);
        EXPECT_EQ(_catalog.FindBundle(bundle)->Sha256, Sha256::OfFile(CachedBundlePath(bundle)));
        // Data is collected in a ".part" file beside the final one, and a finished download must
        // not leave it behind.
        EXPECT_FALSE(std::filesystem::exists(CachedBundlePath(bundle) + ".part"));
    }
    EXPECT_EQ(0, Size("room_1"));
    // Music is not needed by room_1, so its full size is still due.
    EXPECT_EQ(SizeOf("Music"), Size("music_map"));
    auto info = AssetSystem::GetCacheInfo();
    EXPECT_EQ(2, info.BundleCount);
    EXPECT_EQ(total, info.SpaceOccupied);
    EXPECT_EQ(_cache + "/bundles", info.Path);
    EXPECT_TRUE(info.Valid);
    EXPECT_GT(info.MaximumAvailableStorageSpace, 0);
    EXPECT_GT(info.SpaceFree, 0);
    EXPECT_LE(info.SpaceFree, info.MaximumAvailableStorageSpace);

    EXPECT_EQ(nullptr, Download("room_1")) << "nothing left to fetch";
    // The count stays at one after the second download, as a fully cached key starts no transfer.
    EXPECT_EQ(1u, Requests("Rooms.bundle"));
    EXPECT_TRUE(AssetSystem::ClearCache());
    // After clearing, the same key costs its full total again.
    EXPECT_EQ(total, Size("room_1"));
}

TEST_F(AssetSystemTest, TheCacheIsValidBeforeItsFolderExistsButNotWithAFileInItsPlace) {
    Build(StandardContent());
    Initialize();
    std::filesystem::remove_all(_cache);
    auto before = AssetSystem::GetCacheInfo();
    EXPECT_TRUE(before.Valid) << "the folder can still be made";
    EXPECT_EQ(0, before.BundleCount);
    EXPECT_GT(before.MaximumAvailableStorageSpace, 0);
    // A plain file now occupies the path, so no folder can be created there and the cache is
    // reported as unusable.
    std::ofstream(_cache) << "in the way";
    EXPECT_FALSE(AssetSystem::GetCacheInfo().Valid);
    std::filesystem::remove(_cache);
}

TEST_F(AssetSystemTest, DownloadsOfOneBundleShareOneTransfer) {
    Build(StandardContent());
    Initialize();
    // Both keys are assets of the Music bundle. The second download starts before any frame has
    // run, while the first is still unfinished, so it has to join that transfer.
    auto first = AssetSystem::DownloadDependenciesAsync("music_map");
    auto second = AssetSystem::DownloadDependenciesAsync("music_level");
    PumpUntil([&] { return first.IsDone() && second.IsDone(); });
    EXPECT_EQ(AsyncOperationStatus::Succeeded, first.Status());
    EXPECT_EQ(AsyncOperationStatus::Succeeded, second.Status());
    EXPECT_EQ(1u, Requests("Music.bundle"));
    AssetSystem::Release(first);
    AssetSystem::Release(second);
}

TEST_F(AssetSystemTest, ABundleThatFailsItsChecksIsAFailedDownloadNamingTheKey) {
    Build(StandardContent());
    Initialize();
    ASSERT_EQ(nullptr, Download("music_map"));
    const auto good = CachedBundlePath("Music");

    // The server now serves other bytes of the same size under the bundle's name, then a
    // shorter file.
    auto changed = StandardContent();
    // Twelve characters, just like "map playlist": the size check passes and the digest has to
    // catch the difference.
    changed[1].Assets[0].Content = "MAP PLAYLIST";
    Build(changed, 1, "changed");
    const auto served = BuildFolder() + "/remote/bundles/Music.bundle";
    // Replaces just the bundle file. The catalogue in use is still the first build's, so the old
    // size and SHA-256 remain the expected ones.
    std::filesystem::copy_file(BuildFolder("changed") + "/remote/bundles/Music.bundle", served,
                               std::filesystem::copy_options::overwrite_existing);
    // Without this the good copy in the cache would satisfy the request and the altered file would
    // never be fetched.
    ASSERT_TRUE(AssetSystem::ClearCache());
    const auto error = Download("music_map");
    EXPECT_EQ("Failed to download 'music_map': The bundle 'Music' does not match its SHA-256.", MessageOf(error));
    // Rethrowing a null exception_ptr is undefined behaviour, so the test stops here if the
    // download succeeded.
    ASSERT_NE(error, nullptr);
    EXPECT_THROW(std::rethrow_exception(error), BundleDownloadException);
    EXPECT_FALSE(std::filesystem::exists(good + ".part")) << "the partial file is deleted";
    EXPECT_FALSE(std::filesystem::exists(good));

    // A wrong length is reported by its byte counts, and the message does not mention the digest.
    std::filesystem::resize_file(served, 20);
    EXPECT_EQ("Failed to download 'music_map': The bundle 'Music' has 20 bytes instead of " +
                  std::to_string(SizeOf("Music")) + ".",
              MessageOf(Download("music_map")));
    EXPECT_FALSE(std::filesystem::exists(good + ".part"));

    // Far more than the catalogue's size: cut off at once, nothing of it kept.
    std::filesystem::resize_file(served, 300'000);
    // Here the transfer itself is refused, so the text names the address and the limit, unlike the
    // two checks above that judge what was received.
    EXPECT_EQ("Failed to download 'music_map': The bundle 'Music' could not be fetched from '" + _server.BaseUrl() +
                  "/cdn/android/bundles/Music.bundle': The answer is larger than " + std::to_string(SizeOf("Music")) + " bytes.",
              MessageOf(Download("music_map")));
    EXPECT_FALSE(std::filesystem::exists(good + ".part"));
    EXPECT_EQ(0, AssetSystem::GetCacheInfo().SpaceOccupied);
}

TEST_F(AssetSystemTest, AnEarlierGoodCopyOutlivesAFailedDownloadOfANewerBundle) {
    Build(StandardContent());
    Initialize();
    ASSERT_EQ(nullptr, Download("music_map"));
    const auto good = CachedBundlePath("Music");
    auto newer = StandardContent();
    newer[1].Assets[0].Content = "the newer map playlist";
    // The returned catalogue is kept because _catalog goes on describing the first build; the end
    // of the test compares the two.
    auto v2 = Build(newer, 2, "v2");
    // The newer catalogue is in use, but its server answers 404 for the bundle.
    std::filesystem::create_directories(_cache);
    std::filesystem::copy_file(BuildFolder("v2") + "/catalog.json", _cache + "/catalog.json");
    // Initialising again picks up the cached version 2, so the next download asks for the newer
    // Music bundle.
    Initialize();
    _server.Content().SetFault("Music.bundle", {Server::ContentFault::Kind::NotFound});
    EXPECT_EQ("Failed to download 'music_map': The bundle 'Music' could not be fetched from '" + _server.BaseUrl() +
                  "/cdn/android/bundles/Music.bundle': HTTP 404.",
              MessageOf(Download("music_map")));
    // Cached file names contain the bundle's SHA-256, so the newer bundle has another path and a
    // failure there need not touch this file.
    EXPECT_TRUE(std::filesystem::exists(good)) << "the earlier copy is left alone";
    EXPECT_EQ(_catalog.FindBundle("Music")->Sha256, Sha256::OfFile(good));
    // Confirms that the two builds differ. With equal digests they would share one cache path and
    // the test would prove nothing.
    EXPECT_NE(v2.FindBundle("Music")->Sha256, _catalog.FindBundle("Music")->Sha256);
}

TEST_F(AssetSystemTest, TransferFailuresFailTheDownload) {
    Build(StandardContent());
    Initialize();
    // A single faulty answer is enough to fail the download, so a server error is not retried
    // within the operation. The later success shows that the failure is not remembered either.
    _server.Content().SetFault("Music.bundle", {Server::ContentFault::Kind::Fail, 1});
    EXPECT_EQ("Failed to download 'music_map': The bundle 'Music' could not be fetched from '" + _server.BaseUrl() +
                  "/cdn/android/bundles/Music.bundle': HTTP 500.",
              MessageOf(Download("music_map")));
    EXPECT_EQ(nullptr, Download("music_map")) << "the fault was for one request";

    // The wait is short because the fixture sets StallTimeout to one second.
    _server.Content().SetFault("Rooms.bundle", {Server::ContentFault::Kind::Stall, 1, 0, 10});
    // Ends with the transfer: given up a second after its last byte.
    EXPECT_EQ("Failed to download 'room_1': The bundle 'Rooms' could not be fetched from '" + _server.BaseUrl() +
                  "/cdn/android/bundles/Rooms.bundle': Request timeout.",
              MessageOf(Download("room_1")));
    EXPECT_FALSE(std::filesystem::exists(CachedBundlePath("Rooms") + ".part"));

    auto unknown = AssetSystem::DownloadDependenciesAsync("lamp");
    Pump(unknown);
    // The key lookup fails before any bundle is involved, so the message has no "Failed to
    // download" prefix.
    EXPECT_EQ("No asset has the key 'lamp'.", MessageOf(unknown.OperationException()));
}

TEST_F(AssetSystemTest, WithoutARemoteLocationDownloadsFailAndLocalContentStillLoads) {
    Build(StandardContent());
    // Changes a copy of the fixture's settings and hands it back before initialising. A null
    // RemoteUrl means that there is no remote location.
    auto settings = AssetSystem::Settings();
    settings.RemoteUrl = nullptr;
    AssetSystem::Configure(settings);
    Initialize();
    // Initialisation succeeds without a remote location; the lack of one shows when a remote
    // bundle is asked for.
    EXPECT_EQ("Failed to download 'music_map': There is no remote content location.", MessageOf(Download("music_map")));
    auto intro = AssetSystem::LoadAssetAsync<TextAsset>("intro");
    EXPECT_EQ("Welcome home", intro.WaitForCompletion()->Text());
    AssetSystem::Release(intro);
}

TEST_F(AssetSystemTest, LoadsReadAssetsFromTheirBundlesAsTheAskedType) {
    Build(StandardContent());
    Initialize();
    auto intro = AssetSystem::LoadAssetAsync<TextAsset>("intro");
    EXPECT_FALSE(intro.IsDone());
    RunFrames(1);
    ASSERT_EQ(AsyncOperationStatus::Succeeded, intro.Status()) << MessageOf(intro.OperationException());
    EXPECT_EQ("Welcome home", intro.Result()->Text());
    // Asks for the base type while the first handle is still held. The same object must come back,
    // whatever type it was requested as.
    auto again = AssetSystem::LoadAssetAsync<Asset>("intro");
    EXPECT_EQ(intro.Result().get(), again.WaitForCompletion().get()) << "one live instance per key";

    struct Case {
        const char* key;
        std::string message;
    };
    // The order of checks shows in the texts: a key can be known but not downloaded, not known at
    // all, or known with another type. menu is a scene, so asking for text fails although its
    // bundle is local.
    const Case failures[] = {
        {"music_map", "The asset 'music_map' cannot be loaded: its bundle 'Music' is not downloaded."},
        {"room_1", "The asset 'room_1' cannot be loaded: its bundle 'Rooms' is not downloaded."},
        {"lamp", "No asset has the key 'lamp'."},
        {"menu", "No asset of type 'Platform.Assets.TextAsset' has the key 'menu'."},
    };
    for (const auto& c : failures) {
        SCOPED_TRACE(c.key);
        auto failed = AssetSystem::LoadAssetAsync<TextAsset>(c.key);
        failed.WaitForCompletion();
        EXPECT_EQ(AsyncOperationStatus::Failed, failed.Status());
        // A failed handle that has not been released yields a null result instead of throwing.
        EXPECT_EQ(nullptr, failed.Result());
        EXPECT_EQ(c.message, MessageOf(failed.OperationException()));
        AssetSystem::Release(failed);
    }

    ASSERT_EQ(nullptr, Download("music"));
    // music_map and music_level both carry the label; music_map comes first in the bundle, so its
    // text is expected.
    auto music = AssetSystem::LoadAssetAsync<TextAsset>("music");
    EXPECT_EQ("map playlist", music.WaitForCompletion()->Text()) << "a label loads its first asset";
    AssetSystem::Release(music);
    AssetSystem::Release(intro);
    AssetSystem::Release(again);
}

TEST_F(AssetSystemTest, WhatAnUnloadedSceneReadStaysInMemoryUntilUnusedAssetsAreUnloaded) {
    Build(StandardContent());
    Initialize();
    auto intro = AssetSystem::LoadAssetAsync<TextAsset>("intro");
    ASSERT_NE(nullptr, intro.WaitForCompletion());
    EXPECT_EQ(1, AssetSystem::LoadedAssetCount());
    AssetSystem::Release(intro);
    EXPECT_EQ(0, AssetSystem::LoadedAssetCount()) << "a handle's asset goes with its last release";

    {
        // The inner scope ends the lives of the scene and unload handles before the count below,
        // so the test itself holds nothing that could keep the asset loaded.
        auto menu = AssetSystem::LoadSceneAsync("menu", {Platform::LoadSceneMode::Additive});
        Pump(menu);
        ASSERT_EQ(AsyncOperationStatus::Succeeded, menu.Status());
        // Nothing may be dropped while the scene is open, so the result, a count of unloaded
        // assets, is 0.
        auto whileOpen = AssetSystem::UnloadUnusedAssets();
        RunFrames(1);
        ASSERT_TRUE(whileOpen.IsCompletedSuccessfully());
        EXPECT_EQ(0, whileOpen.Result()) << "the open scene still uses its asset";
        auto unload = AssetSystem::UnloadSceneAsync(menu, true);
        Pump(unload);
    }
    EXPECT_EQ(1, AssetSystem::LoadedAssetCount()) << "unloaded and let go, yet its asset is still in memory";
    // Unlike releasing an asset handle, closing a scene leaves its asset loaded until this call,
    // which then reports 1.
    auto unloading = AssetSystem::UnloadUnusedAssets();
    EXPECT_FALSE(unloading.IsCompleted()) << "done at the next frame";
    RunFrames(1);
    ASSERT_TRUE(unloading.IsCompletedSuccessfully());
    EXPECT_EQ(1, unloading.Result());
    EXPECT_EQ(0, AssetSystem::LoadedAssetCount());
}

TEST_F(AssetSystemTest, TheLastReleaseInvalidatesEveryHandleOfTheOperation) {
    Build(StandardContent());
    Initialize();
    auto handle = AssetSystem::LoadAssetAsync<TextAsset>("intro");
    // Neither the copy nor the untyped handle adds a reference: they all refer to one operation,
    // so the single release below ends all three.
    auto copy = handle;
    AsyncOperationHandle<> untyped = handle;
    EXPECT_TRUE(copy.IsValid());
    // Converting back works for the type the operation was started with; another type throws
    // instead of giving a wrong result.
    EXPECT_EQ("Welcome home", untyped.Convert<std::shared_ptr<TextAsset>>().WaitForCompletion()->Text());
    EXPECT_THROW(untyped.Convert<SceneInstance>(), Platform::InvalidCastException);
    AssetSystem::Release(untyped);
    EXPECT_FALSE(handle.IsValid());
    EXPECT_FALSE(copy.IsValid());
    EXPECT_TRUE(handle.IsDone()) << "what it ended with stays readable";
    EXPECT_EQ(AsyncOperationStatus::Succeeded, handle.Status());
    EXPECT_THROW(handle.Result(), Platform::InvalidOperationException);
    // The operation's one reference is already gone, so a second release through any copy is an
    // error.
    EXPECT_THROW(AssetSystem::Release(copy), Platform::InvalidOperationException);
    EXPECT_FALSE(AsyncOperationHandle<>().IsValid());
    // An empty handle's task counts as completed, so waiting on it cannot hang.
    EXPECT_TRUE(AsyncOperationHandle<>().Task().IsCompleted());
}

TEST_F(AssetSystemTest, RemoteContentThatWaitsForTheNextFrameCannotBeWaitedFor) {
    Build(StandardContent());
    Initialize();
    auto download = AssetSystem::DownloadDependenciesAsync("music_map");
    // Blocking the thread that runs the frames would keep the download from ever finishing, so the
    // call throws. The operation goes on and can still be pumped to its end.
    EXPECT_THROW(download.WaitForCompletion(), Platform::InvalidOperationException);
    Pump(download);
    AssetSystem::Release(download);
}

TEST_F(AssetSystemTest, TheCatalogueCheckComparesTheRemoteHashAndTheUpdateTakesTheNewCatalogue) {
    Build(StandardContent());
    Initialize();
    EXPECT_TRUE(Wait(AssetSystem::CheckForCatalogUpdates()).empty()) << "the server holds the same catalogue";

    // The first case keeps version 1 and changes just the content, which proves that the check
    // goes by hash and not by version number. The second case starts from the catalogue the first
    // one installed.
    struct Case {
        const char* name;
        int version;
        const char* folder;
    } cases[] = {{"a changed catalogue of the same version", 1, "same"}, {"a newer catalogue", 2, "v2"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto newer = StandardContent();
        // The folder name makes the key unique for each round, music_same and then music_v2, so
        // finding it proves that this round's catalogue is in use.
        newer[1].Assets.push_back({std::string("music_") + c.folder, "Text", "another playlist", {"music"}});
        Build(newer, c.version, c.folder);
        // A build into a folder other than "out" is not served by itself.
        ServeBuild(c.folder);
        auto updates = Wait(AssetSystem::CheckForCatalogUpdates());
        ASSERT_EQ(std::vector<std::string>{AssetCatalog::Id}, updates);
        EXPECT_EQ(updates, Wait(AssetSystem::UpdateCatalogs(updates)));
        const auto hash = Sha256::OfFile(BuildFolder(c.folder) + "/catalog.json");
        EXPECT_EQ(hash, AssetSystem::CatalogHash());
        EXPECT_TRUE(std::filesystem::exists(_cache + "/catalog.json"));
        auto size = AssetSystem::GetDownloadSizeAsync(std::string("music_") + c.folder);
        EXPECT_GT(size.WaitForCompletion(), 0) << "the new key is known";
        AssetSystem::Release(size);

        // The next start reads the cached catalogue, and asks for nothing more.
        Initialize();
        // In the first case the cached and the built-in catalogue both have version 1, so this
        // also shows that the cached one wins a tie.
        EXPECT_EQ(hash, AssetSystem::CatalogHash());
        EXPECT_TRUE(Wait(AssetSystem::CheckForCatalogUpdates()).empty());
    }
}

TEST_F(AssetSystemTest, CatalogueRequestsFailWithTheReason) {
    Build(StandardContent());
    Initialize();
    const auto before = AssetSystem::CatalogHash();
    auto update = [](std::vector<std::string> ids) {
        return AssetSystem::UpdateCatalogs(std::move(ids));
    };
    struct Case {
        const char* name;
        // Runs just before the operation starts. The cases share one server and folder and their
        // changes are not undone, so their order matters.
        std::function<void()> arrange;
        std::function<AsyncOperationHandle<std::vector<std::string>>()> start;
        std::string message;
    };
    // Taken while the server is running, because the last case stops it and still needs the
    // address for its message.
    const std::string url = _server.BaseUrl() + "/cdn/android/";
    const Case cases[] = {
        {"hash answers 500", [&] { _server.Content().SetFault("catalog.hash", {Server::ContentFault::Kind::Fail}); },
         [] { return AssetSystem::CheckForCatalogUpdates(); }, "Failed to fetch '" + url + "catalog.hash': HTTP 500."},
        {"hash not a digest", [&] { std::ofstream(BuildFolder() + "/remote/catalog.hash") << "not a hash"; },
         [] { return AssetSystem::CheckForCatalogUpdates(); }, "The catalogue hash from '" + url + "catalog.hash' is not valid."},
        {"catalogue unlike its hash",
         [&] {
             // Sixty-four hex digits have the form of a SHA-256, so the format check passes and
             // the failure comes from comparing it with the catalogue.
             std::ofstream(BuildFolder() + "/remote/catalog.hash") << std::string(64, '0');
         },
         [&] { return update({AssetCatalog::Id}); }, "The catalogue from '" + url + "catalog.json' does not match its hash."},
        {"unknown catalogue", [] {}, [&] { return update({"Other"}); }, "No catalogue has the id 'Other'."},
        {"server gone", [&] { _server.Stop(); }, [] { return AssetSystem::CheckForCatalogUpdates(); },
         "Failed to fetch '" + url + "catalog.hash': Cannot connect to destination host."},
    };
    // Stopping the server affects whatever follows, so that case has to stay last.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        auto handle = c.start();
        Pump(handle);
        EXPECT_EQ(AsyncOperationStatus::Failed, handle.Status());
        EXPECT_EQ(c.message, MessageOf(handle.OperationException()));
        AssetSystem::Release(handle);
        EXPECT_EQ(before, AssetSystem::CatalogHash()) << "the catalogue in use stays";
    }
    // No failed update left a catalogue in the cache, so a later start would not pick one up.
    EXPECT_FALSE(std::filesystem::exists(_cache + "/catalog.json"));
}

}  // namespace
