/*
 * Captures engine log lines in a queue while references are held and hands them out oldest first.
 * The first IncReference attaches the console listener, which pushes under the queue's mutex;
 * TryDequeue takes from the front under the same mutex, and the last DecReference detaches the
 * listener and empties the queue.
 */
#include "devconsole/host/LogRecordsCache.h"

namespace Vornis::DevConsole::EngineLog {

namespace {

// The weak slot does not keep a cache alive: once its owners let go, Current gives null and
// another cache can take the place.
std::weak_ptr<LogRecordsCache>& CurrentSlot() {
    static std::weak_ptr<LogRecordsCache> current;
    return current;
}

}  // namespace

LogRecordsCache::LogRecordsCache() : _queue(std::make_shared<Queue>()) {}

LogRecordsCache::~LogRecordsCache() { _listener.Reset(); }

std::shared_ptr<LogRecordsCache> LogRecordsCache::Current() { return CurrentSlot().lock(); }

bool LogRecordsCache::TrySetAsCurrent() {
    if (Current()) return false;
    CurrentSlot() = weak_from_this();
    // weak_from_this is empty for a cache that no shared pointer owns, so the slot is expired at
    // once and the answer is false.
    return !CurrentSlot().expired();
}

void LogRecordsCache::IncReference() {
    if (++_refCount != 1) return;
    _listener = Platform::Console::AddListener([queue = _queue](const Platform::ConsoleEntry& entry) {
        LogRecord record{entry.Type, Platform::DateTime::Now(), entry.Message, entry.StackTrace};
        std::lock_guard lock(queue->mutex);
        queue->records.push_back(std::move(record));
    });
}

void LogRecordsCache::DecReference() {
    if (_refCount < 1) return;
    if (--_refCount > 0) return;
    // Capture ends before the queue is emptied; in the other order, lines logged in between would
    // stay behind.
    _listener.Reset();
    Clear();
    if (Current().get() == this) CurrentSlot().reset();
}

bool LogRecordsCache::TryDequeue(LogRecord& record) {
    std::lock_guard lock(_queue->mutex);
    if (_queue->records.empty()) {
        record = {};
        return false;
    }
    record = std::move(_queue->records.front());
    _queue->records.pop_front();
    return true;
}

void LogRecordsCache::Clear() {
    std::lock_guard lock(_queue->mutex);
    _queue->records.clear();
}

std::size_t LogRecordsCache::Count() const {
    std::lock_guard lock(_queue->mutex);
    return _queue->records.size();
}

}  // namespace Vornis::DevConsole::EngineLog
