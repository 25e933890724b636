/*
 * Keeps an event's listeners in a list that can change while it is being walked. Removing a
 * listener only marks its slot; the listener is freed later by whichever of Unsubscribe, RemoveAll
 * or the end of a raise finds no raise running. The mutex guards the list and its counters but is
 * released around listener calls and listener destruction, so both may call back into the same
 * object.
 */
#include "platform/core/Event.h"

#include <algorithm>

namespace Platform::EventDetail {

template <class Mutex>
std::shared_ptr<State<Mutex>> State<Mutex>::Make() {
    return std::make_shared<State>();
}

template <class Mutex>
State<Mutex>::~State() = default;

template <class Mutex>
std::uint64_t State<Mutex>::Add(std::unique_ptr<Call> call) {
    auto slot = std::make_unique<Slot>();
    slot->call = std::move(call);
    std::lock_guard lock(_mutex);
    // Ids start at 1, which leaves 0 free to mean "not added" in BasicEvent.
    slot->id = ++_lastId;
    _slots.push_back(std::move(slot));
    ++_live;
    return _lastId;
}

template <class Mutex>
void State<Mutex>::Unsubscribe(std::uint64_t id) noexcept {
    std::unique_lock lock(_mutex);
    for (auto& slot : _slots)
        if (slot->id == id && !slot->removed) {
            MarkRemoved(*slot);
            break;
        }
    CompactIfIdle(lock);
}

template <class Mutex>
bool State<Mutex>::Contains(std::uint64_t id) const noexcept {
    std::lock_guard lock(_mutex);
    for (const auto& slot : _slots)
        if (slot->id == id) return !slot->removed;
    return false;
}

template <class Mutex>
void State<Mutex>::RemoveAll() noexcept {
    std::unique_lock lock(_mutex);
    for (auto& slot : _slots)
        if (!slot->removed) MarkRemoved(*slot);
    CompactIfIdle(lock);
}

template <class Mutex>
std::size_t State<Mutex>::Count() const {
    std::lock_guard lock(_mutex);
    return _live;
}

template <class Mutex>
void State<Mutex>::Raise(const Invoker& invoker) {
    std::unique_lock lock(_mutex);
    ++_raising;
    // Listeners added during this raise land at or past this index and wait for the next one: with
    // 3 slots here, a fourth added by the first listener is not called.
    const std::size_t count = _slots.size();
    lock.unlock();
    // A destructor does this so that a listener's exception also lowers _raising; a count left
    // above zero would keep removed listeners from ever being freed.
    struct EndOfRaise {
        State& state;
        std::unique_lock<Mutex>& lock;
        ~EndOfRaise() {
            lock.lock();
            --state._raising;
            state.CompactIfIdle(lock);
        }
    } end{*this, lock};
    for (std::size_t i = 0; i < count; ++i) {
        lock.lock();
        // Slots stay put while any raise runs, and a removed one's listener stays alive.
        Slot* slot = _slots[i].get();
        const bool call = !slot->removed;
        lock.unlock();
        if (call) invoker.invoke(invoker.context, *slot->call);
    }
}

template <class Mutex>
void State<Mutex>::MarkRemoved(Slot& slot) noexcept {
    slot.removed = true;
    --_live;
    _hasRemoved = true;
}

// Frees removed listeners once no raise runs. Their destruction runs outside the lock and while
// the list is whole, since a listener's captures may subscribe or unsubscribe here.
template <class Mutex>
void State<Mutex>::CompactIfIdle(std::unique_lock<Mutex>& lock) noexcept {
    // A listener destroyed below may unsubscribe others and arrive here again; the outer call's
    // loop picks up those removals.
    if (_compacting) return;
    _compacting = true;
    while (_hasRemoved && _raising == 0) {
        _hasRemoved = false;
        for (std::size_t i = 0; i < _slots.size() && _raising == 0; ++i) {
            if (!_slots[i]->removed || !_slots[i]->call) continue;
            std::unique_ptr<Call> dead = std::move(_slots[i]->call);
            lock.unlock();
            dead.reset();
            lock.lock();
        }
        if (_raising != 0) {
            _hasRemoved = true;  // the raise that ends last finishes the job
            break;
        }
        // A slot marked during an unlocked gap, after the index had passed it, still owns its
        // call. It stays and causes another round.
        std::erase_if(_slots, [](const auto& slot) { return slot->removed && !slot->call; });
        for (const auto& slot : _slots)
            if (slot->removed) _hasRemoved = true;
    }
    _compacting = false;
}

template class State<EventThreading::MainThread::Mutex>;
template class State<EventThreading::AnyThread::Mutex>;

}  // namespace Platform::EventDetail
