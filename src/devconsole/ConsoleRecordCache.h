#pragma once
// A bounded record of the engine console's lines, kept from a start point on.
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/core/Console.h"

namespace Vornis::DevConsole {

/// Lines arrive from any thread. Only the newest `capacity` lines are kept, so a console that
/// never opens cannot grow without end.
class ConsoleRecordCache {
public:
    static constexpr std::size_t DefaultCapacity = 1000;

    explicit ConsoleRecordCache(std::size_t capacity = DefaultCapacity);
    ~ConsoleRecordCache();
    ConsoleRecordCache(const ConsoleRecordCache&) = delete;
    ConsoleRecordCache& operator=(const ConsoleRecordCache&) = delete;

    /// Starts listening after the `earlier` lines (trimmed to the capacity); does nothing while
    /// already capturing.
    void Start(std::vector<Platform::ConsoleEntry> earlier = {});
    /// Stops listening and drops every line.
    void Release();
    bool IsCapturing() const { return _listener.IsActive(); }

    /// Oldest first.
    std::vector<Platform::ConsoleEntry> Entries() const;
    std::size_t Capacity() const { return _record->capacity; }

private:
    struct Record {
        mutable std::mutex mutex;
        std::deque<Platform::ConsoleEntry> entries;
        std::size_t capacity;
        void Add(Platform::ConsoleEntry entry);
    };
    // Shared with the listener so a line logged on another thread while the cache ends is safe.
    std::shared_ptr<Record> _record;
    Platform::Subscription _listener;
};

}  // namespace Vornis::DevConsole
