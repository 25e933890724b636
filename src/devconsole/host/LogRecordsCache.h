#pragma once
// The engine log captured from the first start-up step on, until a log page drains it.
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <string>

#include "platform/core/Console.h"
#include "platform/core/Event.h"
#include "platform/data/DateTime.h"

namespace Vornis::DevConsole::EngineLog {

struct LogRecord {
    Platform::LogType LogType = Platform::LogType::Log;
    /// The device's local time at capture.
    Platform::DateTime Time;
    std::string Message;
    /// One frame per line, as the log gives it.
    std::string StackTrace;
};

/// Captures while at least one user holds a reference; nothing is ever dropped. Lines logged on
/// worker threads are queued under the cache's lock; the references, `Current` and draining
/// belong to the main thread.
class LogRecordsCache : public std::enable_shared_from_this<LogRecordsCache> {
public:
    /// The queue's initial room; it grows without bound.
    static constexpr std::size_t Capacity = 256;

    LogRecordsCache();
    ~LogRecordsCache();
    LogRecordsCache(const LogRecordsCache&) = delete;
    LogRecordsCache& operator=(const LogRecordsCache&) = delete;

    /// The current cache, or null.
    static std::shared_ptr<LogRecordsCache> Current();
    /// Becomes the current cache when there is none; whether it did. The cache must be owned by a
    /// shared pointer.
    bool TrySetAsCurrent();

    /// The first reference starts capturing.
    void IncReference();
    /// Nothing without a reference; the last one stops capturing, empties the queue and stops
    /// being current.
    void DecReference();
    int ReferenceCount() const { return _refCount; }
    bool IsCapturing() const { return _listener.IsActive(); }

    /// The oldest record, removed; false (and `record` emptied) when there is none.
    bool TryDequeue(LogRecord& record);
    void Clear();
    std::size_t Count() const;

private:
    struct Queue {
        mutable std::mutex mutex;
        std::deque<LogRecord> records;
    };
    // Shared with the listener, so a line written on another thread while the cache ends is safe.
    std::shared_ptr<Queue> _queue;
    Platform::Subscription _listener;
    int _refCount = 0;
};

}  // namespace Vornis::DevConsole::EngineLog
