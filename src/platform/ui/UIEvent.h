#pragma once
// A list of listeners a UI control calls in order (a button's click, a toggle's change).
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/Errors.h"

namespace Platform {

/// Listeners are called in the order they were added. Listeners may add or remove listeners, and
/// even free the event's owner, while it invokes: the invocation walks a snapshot, skips listeners
/// removed meanwhile and does not call ones added meanwhile (they join from the next Invoke).
/// An exception from a listener leaves Invoke at once; the remaining listeners are not called.
/// Main thread only.
template <class... Args>
class UIEvent {
public:
    using Listener = std::function<void(Args...)>;
    /// Names one added listener for RemoveListener; 0 is never handed out.
    using ListenerId = std::uint64_t;

    UIEvent() = default;
    UIEvent(const UIEvent&) = delete;
    UIEvent& operator=(const UIEvent&) = delete;
    ~UIEvent() { RemoveAllListeners(); }

    /// ArgumentNullException("call") for an empty function.
    ListenerId AddListener(Listener call) {
        if (!call) throw ArgumentNullException("call");
        auto entry = std::make_shared<Entry>(Entry{++_lastId, std::move(call), false});
        _entries.push_back(entry);
        return entry->id;
    }
    /// Unknown or already removed ids are ignored.
    void RemoveListener(ListenerId id) {
        for (auto it = _entries.begin(); it != _entries.end(); ++it)
            if ((*it)->id == id) {
                (*it)->removed = true;
                _entries.erase(it);
                return;
            }
    }
    void RemoveAllListeners() {
        for (auto& entry : _entries) entry->removed = true;
        _entries.clear();
    }
    std::size_t ListenerCount() const { return _entries.size(); }

    void Invoke(Args... args) {
        // Touches only the snapshot after the copy: a listener may destroy this event.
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

}  // namespace Platform
