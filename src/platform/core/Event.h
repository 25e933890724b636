#pragma once
// A multicast notification: listeners called in the order they were added.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Tovik {

/// Listeners may add or remove listeners while it is raised: the raise walks a snapshot, skips
/// listeners removed meanwhile and leaves new ones for the next raise. Main thread only.
template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;
    /// Names one added listener; 0 is never handed out.
    using ListenerId = std::uint64_t;

    /// Empty functions are not added (0 is returned).
    ListenerId Add(Listener listener) {
        if (!listener) return 0;
        _entries.push_back(std::make_shared<Entry>(Entry{++_lastId, std::move(listener), false}));
        return _lastId;
    }
    /// Unknown ids are ignored.
    void Remove(ListenerId id) {
        std::erase_if(_entries, [id](const auto& entry) {
            if (entry->id != id) return false;
            entry->removed = true;
            return true;
        });
    }
    std::size_t ListenerCount() const { return _entries.size(); }

    void Raise(Args... args) const {
        const auto snapshot = _entries;
        for (const auto& entry : snapshot)
            if (!entry->removed) entry->call(args...);
    }

private:
    struct Entry {
        ListenerId id;
        Listener call;
        bool removed;
    };

    std::vector<std::shared_ptr<Entry>> _entries;
    ListenerId _lastId = 0;
};

}  // namespace Tovik
