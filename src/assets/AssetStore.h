#pragma once
// An in-memory content catalogue: assets by key with their sizes and dependencies.
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "assets/IAssetStore.h"

namespace Wendax::Assets {

/// A download takes one frame and then marks every asset it covered as cached (nothing left to
/// download). A key the catalogue lacks fails with KeyNotFoundException "No asset has the key
/// '<key>'.". Create it with std::make_shared (downloads keep it alive). Main thread only.
class AssetStore : public IAssetStore, public std::enable_shared_from_this<AssetStore> {
public:
    /// The process-wide catalogue the default download operations use.
    static std::shared_ptr<AssetStore> Main();

    /// Adds or replaces an asset, not cached yet. Dependencies are keys of other assets.
    void Add(std::string key, std::int64_t sizeBytes, std::vector<std::string> dependencies = {});
    bool IsCached(const std::string& key) const;
    /// Downloads started and not released yet.
    int ActiveDownloads() const { return _activeDownloads; }

    Platform::Task<std::int64_t> GetDownloadSizeAsync(const AssetKey& key,
                                                      Platform::CancellationToken cancellationToken) override;
    std::shared_ptr<IAssetDownloadHandle> DownloadDependenciesAsync(const AssetKey& key) override;

private:
    struct Entry {
        std::int64_t sizeBytes = 0;
        std::vector<std::string> dependencies;
        bool cached = false;
    };
    class DownloadHandle;

    /// The keys and their dependencies, each once; throws KeyNotFoundException.
    std::set<std::string> Closure(const AssetKey& key) const;
    Platform::Task<void> DownloadAsync(std::set<std::string> keys);

    std::map<std::string, Entry> _entries;
    int _activeDownloads = 0;
};

}  // namespace Wendax::Assets
