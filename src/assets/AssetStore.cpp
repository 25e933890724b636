/*
 * Simulates content downloads over an in-memory map. Size queries and downloads both expand the
 * key into its dependency closure first; a download then flips the cached flags a frame later,
 * which lowers the sizes reported afterwards. Handles count active downloads and are separate from
 * the download's own lifetime.
 */
#include "assets/AssetStore.h"

#include "platform/core/Errors.h"
#include "platform/core/ProcessState.h"
#include "platform/runtime/Awaitables.h"

namespace Wendax::Assets {

namespace {
std::shared_ptr<AssetStore>& MainHolder() {
    static std::shared_ptr<AssetStore> main;
    // Registered once, on first use. The callback drops the catalogue, so the next Main() creates
    // an empty one.
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Assets, [] { MainHolder().reset(); });
    return main;
}
}  // namespace

class AssetStore::DownloadHandle : public IAssetDownloadHandle {
public:
    DownloadHandle(std::weak_ptr<AssetStore> store, Platform::Task<void> download)
        : _store(std::move(store)), _download(std::move(download)) {}
    ~DownloadHandle() override { Release(); }

    Platform::Task<void> Completion() const override { return _download.Share(); }
    // Runs from the destructor too, so the flag keeps an explicit release followed by destruction
    // from counting down twice. It changes only the count; the download itself goes on.
    void Release() override {
        if (_released) return;
        _released = true;
        if (auto store = _store.lock()) --store->_activeDownloads;
    }

private:
    // Weak, so a kept handle doesn't hold the store alive; releasing after the store is gone does
    // nothing to the count.
    std::weak_ptr<AssetStore> _store;
    Platform::Task<void> _download;
    bool _released = false;
};

std::shared_ptr<AssetStore> AssetStore::Main() {
    auto& main = MainHolder();
    if (!main) main = std::make_shared<AssetStore>();
    return main;
}

void AssetStore::Add(std::string key, std::int64_t sizeBytes, std::vector<std::string> dependencies) {
    _entries[std::move(key)] = Entry{sizeBytes, std::move(dependencies), false};
}

bool AssetStore::IsCached(const std::string& key) const {
    auto found = _entries.find(key);
    return found != _entries.end() && found->second.cached;
}

std::set<std::string> AssetStore::Closure(const AssetKey& key) const {
    std::set<std::string> seen;
    std::vector<std::string> pending = key.Keys();
    while (!pending.empty()) {
        auto next = std::move(pending.back());
        pending.pop_back();
        auto found = _entries.find(next);
        if (found == _entries.end()) throw Platform::KeyNotFoundException("No asset has the key '" + next + "'.");
        // Skipping seen keys ends cycles and shared dependencies: with A needing B and B needing
        // A, the second A is dropped and the result is {A, B}.
        if (!seen.insert(next).second) continue;
        pending.insert(pending.end(), found->second.dependencies.begin(), found->second.dependencies.end());
    }
    return seen;
}

Platform::Task<std::int64_t> AssetStore::GetDownloadSizeAsync(const AssetKey& key, Platform::CancellationToken) {
    try {
        // Cached entries add nothing: A of 10 bytes needing a cached B of 5 gives 10.
        std::int64_t bytes = 0;
        for (const auto& name : Closure(key))
            if (!_entries.at(name).cached) bytes += _entries.at(name).sizeBytes;
        return Platform::FromResult(bytes);
    } catch (...) {
        // An unknown key is reported through the task, not thrown at the call.
        return Platform::Task<std::int64_t>::FromException(std::current_exception());
    }
}

std::shared_ptr<IAssetDownloadHandle> AssetStore::DownloadDependenciesAsync(const AssetKey& key) {
    Platform::Task<void> download;
    try {
        download = DownloadAsync(Closure(key));
    } catch (...) {
        download = Platform::Task<void>::FromException(std::current_exception());
    }
    // Failed downloads are counted as well, since their handle will count down on release like any
    // other.
    ++_activeDownloads;
    return std::make_shared<DownloadHandle>(weak_from_this(), std::move(download));
}

Platform::Task<void> AssetStore::DownloadAsync(std::set<std::string> keys) {
    // Keeps the store alive across the frame wait, when the caller may have dropped it.
    auto self = shared_from_this();
    co_await Platform::NextFrame();
    for (const auto& name : keys) {
        // Looked up again after the wait, so an entry that Add replaced meanwhile is the one
        // marked cached.
        auto found = self->_entries.find(name);
        if (found != self->_entries.end()) found->second.cached = true;
    }
}

}  // namespace Wendax::Assets
