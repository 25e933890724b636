#pragma once
// The subscribers of one event, in subscription order.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace Wendax::Timing {

/// Handlers are called in the order they were added. A handler may add or remove handlers while
/// the list is invoked: the call in progress goes on with the handlers it started with. An error
/// thrown by a handler stops the call and reaches the invoker. Main thread only.
template <class... Args>
class HandlerList {
public:
    using Handler = std::function<void(Args...)>;
    /// Identifies one subscription for Remove; 0 is never used.
    using Id = std::uint64_t;

    /// An empty handler is not added and gets 0.
    Id Add(Handler handler) {
        if (!handler) return 0;
        _entries.push_back({++_lastId, std::move(handler)});
        return _lastId;
    }
    /// False when the id is not (or no longer) subscribed.
    bool Remove(Id id) {
        for (auto it = _entries.begin(); it != _entries.end(); ++it) {
            if (it->id != id) continue;
            _entries.erase(it);
            return true;
        }
        return false;
    }
    bool Empty() const { return _entries.empty(); }
    std::size_t Count() const { return _entries.size(); }

    void Invoke(Args... args) const {
        auto snapshot = _entries;
        for (const auto& entry : snapshot) entry.handler(args...);
    }

private:
    struct Entry {
        Id id;
        Handler handler;
    };
    std::vector<Entry> _entries;
    Id _lastId = 0;
};

}  // namespace Wendax::Timing
