/*
 * Plays a timeline of items by mapping loop time to one inner time. Move crosses loop boundaries
 * one at a time, InnerAt converts a position, and MoveInner visits the touched items, driving
 * tweens with Goto and firing callbacks. JumpInner repositions tweens between loops without
 * firing. _inner and _fresh carry the state from call to call.
 */
#include "platform/tween/SequenceCore.h"

#include <algorithm>

namespace Platform::Tweening {

void SequenceCore::Insert(double at, TweenCore& tween) {
    tween.SetParent(this);
    Add({at, tween.FullDuration(), &tween, {}});
}

void SequenceCore::InsertCallback(double at, std::function<void()> callback) {
    Add({at, 0.0, nullptr, TweenCallback(std::move(callback))});
}

void SequenceCore::AppendInterval(double seconds) {
    _lastStart = _duration;
    _duration += seconds;
}

void SequenceCore::Add(Item item) {
    _lastStart = item.start;
    _duration = std::max(_duration, item.start + item.length);
    // upper_bound places the item after those with an equal start, which keeps ties in insertion
    // order.
    auto at = std::upper_bound(_items.begin(), _items.end(), item.start,
                               [](double start, const Item& other) { return start < other.start; });
    _items.insert(at, std::move(item));
}

double SequenceCore::InnerAt(std::int64_t loop, double loopPosition) const {
    // Linear time is kept as it is so items sit exactly at their times, not a rounding away.
    if (GetEase() == Ease::Linear && !HasCurveEase()) {
        bool backward = GetLoopType() == LoopType::Yoyo && loop % 2 == 1;
        return backward ? _duration - loopPosition : loopPosition;
    }
    return EasedFraction(loop, loopPosition) * _duration;
}

void SequenceCore::Move(std::int64_t fromLoop, std::int64_t toLoop, double loopPosition, bool fire) {
    std::int64_t step = toLoop >= fromLoop ? 1 : -1;
    // Each loop passed is played to its end so its callbacks run in order; a restarting loop
    // then puts every item back to its start without callbacks.
    for (std::int64_t loop = fromLoop; loop != toLoop; loop += step) {
        MoveInner(InnerAt(loop, step > 0 ? _duration : 0.0), fire);
        if (IsKilled()) return;
        double entering = InnerAt(loop + step, step > 0 ? 0.0 : _duration);
        // A yoyo loop starts where the last one ended, so nothing jumps; a restarting one played
        // forward goes from _duration back to 0.
        if (entering != _inner) JumpInner(entering);
    }
    MoveInner(InnerAt(toLoop, loopPosition), fire);
}

bool SequenceCore::Touches(const Item& item, double from, double to) const {
    double end = item.start + item.length;
    // An end already reached is excluded so that an item is not visited twice: a callback at 1
    // fires on a move from 0.5 to 1 but not on 1 to 1.5. _fresh includes it, so a callback at 0
    // fires when play starts.
    if (to >= from) return to >= item.start && (from < end || (_fresh && from <= end));
    return to <= end && (from > item.start || (_fresh && from >= item.start));
}

void SequenceCore::MoveInner(double to, bool fire) {
    double from = _inner;
    if (to == from && !_fresh) return;
    bool forward = to >= from;
    std::size_t count = _items.size();
    for (std::size_t k = 0; k < count; ++k) {
        Item& item = _items[forward ? k : count - 1 - k];
        if (!Touches(item, from, to)) continue;
        if (item.tween)
            item.tween->Goto(to - item.start, fire);
        else if (fire)
            item.callback.Invoke();
        // Stops here if the visit killed the sequence, leaving the remaining items alone.
        if (IsKilled()) return;
    }
    _inner = to;
    _fresh = false;
}

void SequenceCore::JumpInner(double to) {
    bool forward = to >= _inner;
    std::size_t count = _items.size();
    for (std::size_t k = 0; k < count; ++k) {
        Item& item = _items[forward ? k : count - 1 - k];
        if (item.tween) item.tween->Goto(to - item.start, false);
    }
    _inner = to;
    // Lets callbacks at the new position fire on the next move.
    _fresh = true;
}

}  // namespace Platform::Tweening
