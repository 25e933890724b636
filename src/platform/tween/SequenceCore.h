#pragma once
// The engine-owned state of a sequence: a timeline of nested tweens and callbacks.
#include <functional>
#include <vector>

#include "platform/tween/TweenCore.h"

namespace Platform::Tweening {

/// Plays nested tweens and callbacks at fixed times of one timeline. Items are kept by start
/// time (ties in insertion order); moving forward visits them in that order, moving backward in
/// the reverse one, so effects on the same value apply in timeline order. Nested tweens are
/// owned by the engine, which kills them with their sequence.
class SequenceCore final : public TweenCore {
public:
    SequenceCore() : TweenCore(0.0, Ease::Linear) {}

    bool IsSequence() const override { return true; }

    /// Places a tween (already validated) at `at` seconds; the sequence grows to hold it.
    void Insert(double at, TweenCore& tween);
    void InsertCallback(double at, std::function<void()> callback);
    void AppendInterval(double seconds);
    /// Where Append puts the next item: the current end.
    double End() const { return _duration; }
    /// Where Join puts the next item: the start of the last item added.
    double LastStart() const { return _lastStart; }

    /// Nested tweens in timeline order (the engine kills and frees them).
    template <class F>
    void ForEachChild(F&& f) const {
        for (const Item& item : _items)
            if (item.tween) f(*item.tween);
    }

protected:
    void Move(std::int64_t fromLoop, std::int64_t toLoop, double loopPosition, bool fire) override;

private:
    struct Item {
        double start;
        double length;
        TweenCore* tween;  // null for a callback
        TweenCallback callback;
    };

    void Add(Item item);
    double InnerAt(std::int64_t loop, double loopPosition) const;
    bool Touches(const Item& item, double from, double to) const;
    void MoveInner(double to, bool fire);
    void JumpInner(double to);

    std::vector<Item> _items;
    double _lastStart = 0;
    // Where the items stand on the inner (un-looped, eased) timeline.
    double _inner = 0;
    // Items at the current inner time have not been visited yet (start of play, after a jump).
    bool _fresh = true;
};

}  // namespace Platform::Tweening
