#pragma once
// The keys last confirmed downloaded, so repeated questions skip the asset system.
#include <cstdint>
#include <deque>
#include <unordered_set>

#include "assets/AssetKey.h"

namespace Wendax::Assets {

/// At most `size` keys; the oldest entry leaves first, however often it is asked for. Keys
/// compare as AssetKey does (collections and references by identity). Main thread.
class DownloadedAssetsCache {
public:
    explicit DownloadedAssetsCache(std::int32_t size) : _size(size) {}
    void Add(const AssetKey& key);
    bool Contains(const AssetKey& key) const { return _hashSet.contains(key); }

private:
    std::int32_t _size;
    std::unordered_set<AssetKey, AssetKey::Hash> _hashSet;
    std::deque<AssetKey> _queue;
};

}  // namespace Wendax::Assets
