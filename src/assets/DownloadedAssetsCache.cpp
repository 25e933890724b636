/*
 * Adds a key once, dropping the oldest entries from queue and set together so the two keep
 * matching.
 */
#include "assets/DownloadedAssetsCache.h"

namespace Wendax::Assets {

void DownloadedAssetsCache::Add(const AssetKey& key) {
    if (_hashSet.contains(key)) return;
    while (!_queue.empty() && static_cast<std::int64_t>(_queue.size()) >= _size) {
        _hashSet.erase(_queue.front());
        _queue.pop_front();
    }
    _queue.push_back(key);
    _hashSet.insert(key);
}

}  // namespace Wendax::Assets
