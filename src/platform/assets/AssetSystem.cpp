/*
 * Finds and reads the content catalogue, replaces it with the one at the remote location on
 * request, and keeps the state that asset and scene loads share. InitializeAsync has to complete
 * first, since RequireCatalog throws until a catalogue is set. Reading the local catalogues waits
 * in Pending for the frame's update, while remote checks and updates run as coroutines. These
 * carry the Epoch in which they were started and stop after a Reset, so a late reply cannot change
 * the new state. Downloaded bundles are measured and deleted separately from the assets in memory.
 */
#include "platform/assets/AssetSystem.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/assets/AssetSystemState.h"
#include "platform/assets/ContentLayout.h"
#include "platform/assets/Sha256.h"
#include "platform/core/Application.h"
#include "platform/core/AsciiText.h"
#include "platform/core/Console.h"
#include "platform/core/ProcessState.h"
#include "platform/runtime/Awaitables.h"
#include "platform/storage/FileSystem.h"

namespace Platform::Assets {
namespace {

using Detail::AssetSystemState;

// Tries the environment variable, then two folders near the executable, then a fixed fallback.
// Only the two folders are tested for a catalogue; with a wrong path from the other sources
// ReadCatalogues throws.
std::string FindBuiltInFolder() {
    namespace fs = std::filesystem;
    if (const char* env = std::getenv("GAME_ASSETS_DIR"); env && *env) return env;
    std::error_code ec;
    auto exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        // For an executable /opt/game/bin/app this tries /opt/game/assets, then
        // /opt/game/bin/assets.
        for (auto candidate : {exe.parent_path().parent_path() / "assets", exe.parent_path() / "assets"})
            if (fs::is_regular_file(candidate / AssetCatalog::FileName, ec)) return candidate.string();
    }
#ifdef GAME_BUILT_ASSETS_DIR
    return GAME_BUILT_ASSETS_DIR;
#else
    return "assets";
#endif
}

std::string ReadText(const std::string& path) {
    auto bytes = FileSystem::ReadAllBytes(path);
    return {bytes.begin(), bytes.end()};
}

std::vector<std::uint8_t> AsBytes(const std::string& text) { return {text.begin(), text.end()}; }

/// Reads the catalogues and makes the newer one current.
std::shared_ptr<const ResourceLocator> ReadCatalogues() {
    auto& state = AssetSystemState::Instance();
    const auto builtInPath = FileSystem::Combine(state.BuiltInFolder(), AssetCatalog::FileName);
    if (!FileSystem::FileExists(builtInPath))
        throw IOException("The content catalogue '" + builtInPath + "' is missing.");
    // The raw text is kept beside the parsed catalogue because CatalogHash is taken from the text.
    auto text = ReadText(builtInPath);
    auto catalog = AssetCatalog::Parse(text, builtInPath);

    const auto cachedPath = FileSystem::Combine(state.CacheFolder(), AssetCatalog::FileName);
    if (FileSystem::FileExists(cachedPath)) {
        try {
            auto cachedText = ReadText(cachedPath);
            auto cached = AssetCatalog::Parse(cachedText, cachedPath);
            // The cached copy also wins a tie: with built-in version 7, a cached 7 or 8 is used
            // and a cached 6 is ignored. Its hash is then that of the downloaded text, so a later
            // check finds no update unless the remote one changed.
            if (cached.Version >= catalog.Version) {
                catalog = std::move(cached);
                text = std::move(cachedText);
            }
        } catch (const std::exception& error) {
            // Our own copy of a downloaded catalogue: the built-in one serves until the next update.
            Console::LogWarning("Dropped the cached content catalogue: " + std::string(error.what()));
            FileSystem::DeleteFile(cachedPath);
        }
    }
    state.Catalog = std::make_shared<const AssetCatalog>(std::move(catalog));
    state.CatalogHash = Sha256::OfText(text);
    // The catalogue was set just above, so the list has an element and front is valid.
    return AssetSystem::ResourceLocators().front();
}

Task<Http::HttpResponse> Get(const std::string& url) {
    Http::HttpRequest request;
    request.Url = url;
    request.Timeout = AssetSystemState::Instance().Settings.CatalogTimeout;
    return Http::HttpClient::SendAsync(std::move(request));
}

// A transport error is reported before the status is looked at.
std::string RequireBody(const Http::HttpResponse& response, const std::string& url) {
    if (!response.Error.empty()) throw IOException("Failed to fetch '" + url + "': " + response.Error + ".");
    if (!response.IsSuccess())
        throw IOException("Failed to fetch '" + url + "': HTTP " + std::to_string(response.StatusCode) + ".");
    return response.Body;
}

// Changes only A to F, which is enough for hex digits: "AB12" becomes "ab12". Hashes are compared
// as text, so letter case matters.
std::string Lower(std::string_view text) {
    std::string lower(text);
    for (auto& c : lower)
        if (c >= 'A' && c <= 'F') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

/// The remote catalogue's hash.
Task<std::string> FetchHashAsync(std::uint64_t epoch) {
    const auto url = AssetSystemState::Instance().RemoteFile(AssetCatalog::HashFileName);
    auto response = co_await Get(url);
    // A Reset may have happened during the wait, so the epoch is tested before the reply is used.
    Detail::RequireEpoch(epoch);
    const auto body = RequireBody(response, url);
    const auto hash = AsciiText::Trim(body);
    // Stops a successful reply that holds something else, such as an HTML page, from being taken
    // as a hash.
    if (!Sha256::IsDigest(hash)) throw AssetFormatException("The catalogue hash from '" + url + "' is not valid.");
    co_return Lower(hash);
}

Task<std::vector<std::string>> CheckAsync(std::uint64_t epoch) {
    AssetSystemState::Instance().RequireCatalog();
    auto hash = co_await FetchHashAsync(epoch);
    std::vector<std::string> updates;
    // CatalogHash is read after the wait, so an update that finished meanwhile is taken into
    // account. The result is either empty or holds the one catalogue id.
    if (hash != AssetSystemState::Instance().CatalogHash) updates.push_back(AssetCatalog::Id);
    co_return updates;
}

// The ids are taken by value because the coroutine goes on after its caller has returned.
Task<std::vector<std::string>> UpdateAsync(std::vector<std::string> ids, std::uint64_t epoch) {
    auto& state = AssetSystemState::Instance();
    state.RequireCatalog();
    // All ids are checked before the first request, so an unknown one fails without network
    // traffic.
    for (const auto& id : ids)
        if (id != AssetCatalog::Id) throw InvalidKeyException("No catalogue has the id '" + id + "'.");
    if (ids.empty()) co_return ids;
    auto hash = co_await FetchHashAsync(epoch);
    const auto url = state.RemoteFile(AssetCatalog::FileName);
    auto response = co_await Get(url);
    Detail::RequireEpoch(epoch);
    auto text = RequireBody(response, url);
    // Catches a damaged body, and also a catalogue that was replaced on the server between the two
    // requests.
    if (Sha256::OfText(text) != hash) throw AssetFormatException("The catalogue from '" + url + "' does not match its hash.");
    // Parsed before anything is written, so a malformed catalogue leaves both the cache and the
    // current catalogue as they were.
    auto catalog = AssetCatalog::Parse(text, url);
    const auto folder = state.CacheFolder();
    FileSystem::CreateFolders(folder);
    FileSystem::WriteAllBytesAtomic(FileSystem::Combine(folder, AssetCatalog::FileName), AsBytes(text));
    FileSystem::WriteAllBytesAtomic(FileSystem::Combine(folder, AssetCatalog::HashFileName), AsBytes(hash + "\n"));
    // Switched only after both files are written: if a write throws, the old catalogue stays
    // current. Loaded is not cleared, so an asset that is still alive is served as it was read
    // before the update.
    state.Catalog = std::make_shared<const AssetCatalog>(std::move(catalog));
    state.CatalogHash = hash;
    co_return ids;
}

template <class T>
AsyncOperationHandle<T> StartWork(std::string name, Task<T> work) {
    auto operation = std::make_shared<Detail::AsyncWorkOperation<T>>(std::move(name));
    operation->Start(std::move(work));
    return AsyncOperationHandle<T>(operation);
}

}  // namespace

std::string AssetSystem::DefaultBuiltInFolder() { return FindBuiltInFolder(); }

// Replaces the settings only; a catalogue that is already current stays until the next
// initialization or update.
void AssetSystem::Configure(AssetSystemSettings settings) { AssetSystemState::Instance().Settings = std::move(settings); }

const AssetSystemSettings& AssetSystem::Settings() { return AssetSystemState::Instance().Settings; }

void AssetSystem::ResetForTests() { AssetSystemState::Instance().Reset(true); }

AsyncOperationHandle<std::shared_ptr<const ResourceLocator>> AssetSystem::InitializeAsync() {
    auto operation = std::make_shared<Detail::SyncOperation<std::shared_ptr<const ResourceLocator>>>(
        "Initialize", &ReadCatalogues);
    Detail::Schedule(operation);
    return AsyncOperationHandle<std::shared_ptr<const ResourceLocator>>(operation);
}

bool AssetSystem::IsInitialized() { return AssetSystemState::Instance().Catalog != nullptr; }

AsyncOperationHandle<std::vector<std::string>> AssetSystem::CheckForCatalogUpdates() {
    // The epoch is read at the call, so a Reset at any point before the reply cancels the work.
    return StartWork("Check for catalogue updates", CheckAsync(AssetSystemState::Instance().Epoch));
}

AsyncOperationHandle<std::vector<std::string>> AssetSystem::UpdateCatalogs(std::vector<std::string> catalogIds) {
    return StartWork("Update catalogues", UpdateAsync(std::move(catalogIds), AssetSystemState::Instance().Epoch));
}

std::vector<std::shared_ptr<const ResourceLocator>> AssetSystem::ResourceLocators() {
    const auto& catalog = AssetSystemState::Instance().Catalog;
    if (!catalog) return {};
    // Built anew on each call, so a locator obtained earlier keeps the keys of its own time after
    // an update.
    return {std::make_shared<const ResourceLocator>(AssetCatalog::Id, catalog->Keys())};
}

std::string AssetSystem::CatalogHash() { return AssetSystemState::Instance().CatalogHash; }

void AssetSystem::Release(const AsyncOperationHandle<>& handle) {
    if (!handle.IsValid()) throw InvalidOperationException("The handle of '" + handle.DebugName() + "' is not valid.");
    handle.InternalOperation()->ReleaseReference();
}

Task<int> AssetSystem::UnloadUnusedAssets() {
    // Waits a frame, so references dropped during the rest of this one no longer count.
    co_await NextFrame();
    auto& state = Detail::AssetSystemState::Instance();
    const auto before = state.Resident.size();
    // A count of 1 means that only Resident holds the asset, as the weak pointers in Loaded do not
    // count. With 5 residents of which 2 are held elsewhere, 3 are dropped and 3 is returned.
    std::erase_if(state.Resident, [](const std::shared_ptr<Asset>& asset) { return asset.use_count() == 1; });
    // Runs after the assets were freed, so their entries go too, along with empty ones that a
    // failed load left behind.
    std::erase_if(state.Loaded, [](const auto& entry) { return entry.second.expired(); });
    co_return static_cast<int>(before - state.Resident.size());
}

int AssetSystem::LoadedAssetCount() {
    const auto& loaded = Detail::AssetSystemState::Instance().Loaded;
    // Expired entries stay in the map until UnloadUnusedAssets removes them, so its size would
    // count too many.
    return static_cast<int>(std::count_if(loaded.begin(), loaded.end(), [](const auto& entry) { return !entry.second.expired(); }));
}

CacheInfo AssetSystem::GetCacheInfo() {
    CacheInfo info;
    info.Path = AssetSystemState::Instance().BundlesFolder();
    std::error_code ec;
    // With the error code a missing folder gives an empty loop instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(info.Path, ec)) {
        if (!entry.is_regular_file(ec) || entry.path().extension() != ContentLayout::BundleExtension) continue;
        ++info.BundleCount;
        info.SpaceOccupied += static_cast<std::int64_t>(entry.file_size(ec));
    }
    // The folder appears with the first download: until then its nearest existing parent tells.
    std::filesystem::path existing = info.Path;
    // If only /data exists, /data/assets/bundles climbs to /data. The last test ends the climb at
    // the root, whose parent is itself.
    while (!existing.empty() && !std::filesystem::exists(existing, ec) && existing.has_parent_path() &&
           existing.parent_path() != existing)
        existing = existing.parent_path();
    const auto space = std::filesystem::space(existing, ec);
    if (!ec) {
        info.Valid = std::filesystem::is_directory(existing, ec);
        info.MaximumAvailableStorageSpace = static_cast<std::int64_t>(space.capacity);
        // Uses available, not free: the part that a process without special rights may fill.
        info.SpaceFree = static_cast<std::int64_t>(space.available);
    }
    return info;
}

// A missing folder counts as cleared. Each file has its own try, so one that cannot be deleted
// does not stop the rest but makes the result false.
bool AssetSystem::ClearCache() {
    const auto folder = AssetSystemState::Instance().BundlesFolder();
    if (!FileSystem::FolderExists(folder)) return true;
    bool cleared = true;
    for (const auto& name : FileSystem::ListFolder(folder)) {
        try {
            FileSystem::DeleteFile(FileSystem::Combine(folder, name));
        } catch (const std::exception& error) {
            Console::LogWarning("Cannot delete the cached bundle '" + name + "': " + error.what());
            cleared = false;
        }
    }
    return cleared;
}

namespace Detail {

AssetSystemState& AssetSystemState::Instance() {
    static AssetSystemState state;
    // Registered after state is built, so the callback has an object to reset.
    static const ProcessStateRegistration reset(ProcessLayer::Platform, [] { state.Reset(true); });
    return state;
}

AssetSystemState::AssetSystemState() { FrameLoop::Instance().AddSystem(this, UpdatePriority); }

// The frame loop was given a plain pointer to this object, so it has to be taken back before the
// object goes.
AssetSystemState::~AssetSystemState() { FrameLoop::Instance().RemoveSystem(this); }

// Raising Epoch makes coroutines that are still waiting cancel themselves in RequireEpoch. Queued
// operations are dropped here without being completed, and assets with owners elsewhere stay
// alive.
void AssetSystemState::Reset(bool settingsToo) {
    ++Epoch;
    if (settingsToo) Settings = {};
    Catalog.reset();
    CatalogHash.clear();
    Pending.clear();
    SceneLoads.clear();
    Builds.clear();
    Unloads.clear();
    Fetches.clear();
    Loaded.clear();
    Resident.clear();
}

// The reference belongs to the current catalogue, which an update or Reset may free, so do not
// keep it across a co_await.
const AssetCatalog& AssetSystemState::RequireCatalog() const {
    if (!Catalog) throw InvalidOperationException("The asset system is not initialized.");
    return *Catalog;
}

std::string AssetSystemState::BuiltInFolder() const {
    return Settings.BuiltInFolder.empty() ? FindBuiltInFolder() : Settings.BuiltInFolder;
}

std::string AssetSystemState::CacheFolder() const {
    if (!Settings.CacheFolder.empty()) return Settings.CacheFolder;
    return FileSystem::Combine(Application::PersistentDataPath(), "assets");
}

std::string AssetSystemState::BundlesFolder() const {
    return FileSystem::Combine(CacheFolder(), ContentLayout::BundlesFolder);
}

// RemoteUrl is asked on each call, so the location may change while running. Trailing slashes are
// cut: "base//" and "file" give "base/file". A base that is empty or only slashes throws.
std::string AssetSystemState::RemoteFile(const std::string& path) const {
    std::string base = Settings.RemoteUrl ? Settings.RemoteUrl() : std::string();
    while (!base.empty() && base.back() == '/') base.pop_back();
    if (base.empty()) throw InvalidOperationException("There is no remote content location.");
    return base + "/" + path;
}

// Call it after each co_await and before touching the shared state; comparing numbers works even
// though Reset reuses the same object.
void RequireEpoch(std::uint64_t epoch) {
    if (epoch != AssetSystemState::Instance().Epoch) throw OperationCanceledException();
}

// Pending shares ownership, so the operation runs in the next update even if its handle has been
// dropped by then.
void Schedule(std::shared_ptr<OperationBase> operation) {
    AssetSystemState::Instance().Pending.push_back(std::move(operation));
}

}  // namespace Detail
}  // namespace Platform::Assets
