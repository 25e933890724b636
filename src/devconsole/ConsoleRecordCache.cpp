/*
 * Keeps the newest console lines in a shared record, which the listener fills and Entries copies
 * under the record's mutex. Start loads the earlier lines before it subscribes, so they precede
 * the live ones.
 */
#include "devconsole/ConsoleRecordCache.h"

#include "platform/core/Errors.h"

namespace Vornis::DevConsole {

ConsoleRecordCache::ConsoleRecordCache(std::size_t capacity) : _record(std::make_shared<Record>()) {
    if (capacity == 0) throw Platform::ArgumentOutOfRangeException("capacity");
    _record->capacity = capacity;
}

ConsoleRecordCache::~ConsoleRecordCache() { Release(); }

void ConsoleRecordCache::Start(std::vector<Platform::ConsoleEntry> earlier) {
    if (_listener.IsActive()) return;
    {
        std::lock_guard lock(_record->mutex);
        _record->entries.clear();
        for (auto& entry : earlier) _record->Add(std::move(entry));
    }
    _listener = Platform::Console::AddListener(
        [record = _record](const Platform::ConsoleEntry& entry) {
            std::lock_guard lock(record->mutex);
            record->Add(entry);
        });
}

void ConsoleRecordCache::Release() {
    // Unsubscribing comes before the clear, so that new lines do not refill the emptied record.
    _listener.Reset();
    std::lock_guard lock(_record->mutex);
    _record->entries.clear();
}

std::vector<Platform::ConsoleEntry> ConsoleRecordCache::Entries() const {
    std::lock_guard lock(_record->mutex);
    return {_record->entries.begin(), _record->entries.end()};
}

void ConsoleRecordCache::Record::Add(Platform::ConsoleEntry entry) {
    entries.push_back(std::move(entry));
    // Each call adds one line, so dropping one is enough: at capacity 3, a fourth line pushes out
    // the first.
    if (entries.size() > capacity) entries.pop_front();
}

}  // namespace Vornis::DevConsole
