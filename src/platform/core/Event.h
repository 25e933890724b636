#pragma once
// A multicast notification whose listeners are held by RAII subscriptions.
//
// Sections: Subscription (the handle), threading policies, the listener list every event shares
// (compiled once per threading policy), BasicEvent, its flavours.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace Platform {

template <class Policy, class... Args>
class BasicEvent;

namespace EventDetail {

/// The shared state of one event, as its subscriptions see it.
class Source {
public:
    virtual ~Source() = default;
    virtual void Unsubscribe(std::uint64_t id) noexcept = 0;
    virtual bool Contains(std::uint64_t id) const noexcept = 0;
};

}  // namespace EventDetail

/// Keeps one listener on an event: destroying, resetting or assigning over it removes the
/// listener. Move-only. It may outlive the event; it then does nothing. Reset it on a thread the
/// event allows subscribing from.
class [[nodiscard]] Subscription {
public:
    Subscription() noexcept = default;
    Subscription(Subscription&& other) noexcept : _source(std::move(other._source)), _id(std::exchange(other._id, 0)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Subscription previous(std::move(*this));
            _source = std::move(other._source);
            _id = std::exchange(other._id, 0);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    /// Removes the listener; nothing when it is already gone (or the event is).
    void Reset() noexcept {
        // Cleared first: freeing the listener may free the object that holds this subscription.
        const auto source = std::exchange(_source, {}).lock();
        const auto id = std::exchange(_id, 0);
        if (source) source->Unsubscribe(id);
    }
    /// Whether the listener is still on a living event (not reset, not removed by
    /// RemoveAllListeners, the event not destroyed).
    bool IsActive() const noexcept {
        auto source = _source.lock();
        return source && source->Contains(_id);
    }

private:
    template <class Policy, class... Args>
    friend class BasicEvent;

    Subscription(std::weak_ptr<EventDetail::Source> source, std::uint64_t id) noexcept
        : _source(std::move(source)), _id(id) {}

    std::weak_ptr<EventDetail::Source> _source;
    std::uint64_t _id = 0;
};

/// Threading policies of BasicEvent.
namespace EventThreading {
/// Subscribe, unsubscribe and raise on the main thread only; no locking.
struct MainThread {
    struct Mutex {
        void lock() noexcept {}
        void unlock() noexcept {}
    };
};
/// Subscribe, unsubscribe and raise from any thread, raises of several threads at once included.
/// A listener removed on one thread while another raises may still get that raise's call.
struct AnyThread {
    using Mutex = std::mutex;
};
}  // namespace EventThreading

namespace EventDetail {

/// One listener, of whatever signature its event has.
class Call {
public:
    virtual ~Call() = default;
};

/// Calls one listener with the arguments of a raise: `invoke(context, call)`.
struct Invoker {
    void* context;
    void (*invoke)(void* context, Call& call);
};

/// The listeners of one event, in the order they were added; Mutex is the threading policy's.
template <class Mutex>
class State final : public Source {
public:
    static std::shared_ptr<State> Make();
    ~State() override;

    std::uint64_t Add(std::unique_ptr<Call> call);
    void Unsubscribe(std::uint64_t id) noexcept override;
    bool Contains(std::uint64_t id) const noexcept override;
    void RemoveAll() noexcept;
    std::size_t Count() const;
    /// Calls the listeners that were there when the raise began and are still there.
    void Raise(const Invoker& invoker);

private:
    struct Slot {
        std::uint64_t id = 0;
        std::unique_ptr<Call> call;
        bool removed = false;
    };

    void MarkRemoved(Slot& slot) noexcept;
    void CompactIfIdle(std::unique_lock<Mutex>& lock) noexcept;

    mutable Mutex _mutex;
    std::vector<std::unique_ptr<Slot>> _slots;
    std::uint64_t _lastId = 0;
    std::size_t _live = 0;
    int _raising = 0;
    bool _hasRemoved = false;
    bool _compacting = false;
};

extern template class State<EventThreading::MainThread::Mutex>;
extern template class State<EventThreading::AnyThread::Mutex>;

}  // namespace EventDetail

/// Listeners are called in the order they were added, on the raising thread. While the event
/// raises, listeners may add and remove listeners, raise it again, remove every listener, or
/// destroy the event's owner (and with it the event): a removed listener is skipped at once, an
/// added one joins from the next raise, and destroying the event skips every remaining listener.
/// An exception from a listener leaves Raise at once; the remaining listeners are not called.
/// Raising allocates nothing: it walks the listeners by index and frees removed ones once the
/// outermost raise has ended. An empty function is not added (the subscription is inactive).
template <class Policy, class... Args>
class BasicEvent {
public:
    using Listener = std::function<void(Args...)>;

    BasicEvent() : _state(State::Make()) {}
    BasicEvent(BasicEvent&& other) noexcept : _state(std::move(other._state)) {}
    /// The listeners of `other` move over; this event's own are removed.
    BasicEvent& operator=(BasicEvent&& other) noexcept {
        if (this != &other) {
            RemoveAllListeners();
            _state = std::move(other._state);
        }
        return *this;
    }
    BasicEvent(const BasicEvent&) = delete;
    BasicEvent& operator=(const BasicEvent&) = delete;
    ~BasicEvent() { RemoveAllListeners(); }

    /// Adds the listener until the subscription goes.
    [[nodiscard]] Subscription Subscribe(Listener listener) {
        const auto id = Add(std::move(listener));
        if (id == 0) return {};
        return Subscription(std::weak_ptr<EventDetail::Source>(_state), id);
    }
    /// Adds a listener that stays as long as the event: for one that uses nothing that may go
    /// before the event (a free function, a weak reference it checks itself).
    void SubscribeForever(Listener listener) { (void)Add(std::move(listener)); }
    /// Every subscription becomes inactive.
    void RemoveAllListeners() noexcept {
        if (_state) _state->RemoveAll();
    }
    std::size_t ListenerCount() const {
        if (!_state) return 0;
        return _state->Count();
    }

    void Raise(Args... args) const {
        // Held so a listener may destroy this event: only the local reference is used after a call.
        const std::shared_ptr<State> state = _state;
        if (!state) return;
        auto call = [&](EventDetail::Call& listener) { static_cast<Typed&>(listener).listener(args...); };
        state->Raise({&call, [](void* context, EventDetail::Call& listener) {
                          (*static_cast<decltype(call)*>(context))(listener);
                      }});
    }

private:
    using State = EventDetail::State<typename Policy::Mutex>;

    struct Typed final : EventDetail::Call {
        explicit Typed(Listener l) : listener(std::move(l)) {}
        Listener listener;
    };

    std::uint64_t Add(Listener listener) {
        if (!listener) return 0;
        if (!_state) _state = State::Make();  // moved from
        return _state->Add(std::make_unique<Typed>(std::move(listener)));
    }

    std::shared_ptr<State> _state;
};

/// The main-thread event.
template <class... Args>
using Event = BasicEvent<EventThreading::MainThread, Args...>;

/// The event for listeners added and removed, and raises made, on any thread.
template <class... Args>
using ConcurrentEvent = BasicEvent<EventThreading::AnyThread, Args...>;

/// A main-thread event as a member of a copyable record (a save): listeners subscribed to one
/// object, so a copy starts with none and assigning (or moving) a value into a record keeps the
/// record's own.
template <class... Args>
class RecordEvent : public Event<Args...> {
public:
    RecordEvent() = default;
    RecordEvent(const RecordEvent&) : Event<Args...>() {}
    RecordEvent& operator=(const RecordEvent&) { return *this; }
    ~RecordEvent() = default;
};

}  // namespace Platform
