#pragma once
// Handle to a sequence: one timeline of tweens, intervals and callbacks.
#include <functional>

#include "platform/tween/Tween.h"

namespace Platform::Tweening {

class SequenceCore;

/// Builds a timeline, then plays it as one tween (delay, loops, ease and callbacks apply to the
/// whole; incremental loops play as restarting ones, since a timeline has no value to move on). Items are added before the sequence first plays, i.e. in the frame it was created;
/// a tween added must not have played yet and is driven by the sequence from then on.
///
/// Adding throws InvalidOperationException once the sequence has started, for a tween that has
/// started, is already nested, loops forever or would contain the sequence itself;
/// ArgumentNullException("tween") for an inert tween handle, ArgumentNullException("callback")
/// for an empty callback and ArgumentOutOfRangeException for a negative or NaN time. On an inert
/// sequence handle adding does nothing.
class Sequence : public Tween {
public:
    Sequence() = default;

    /// At the current end.
    Sequence& Append(Tween tween);
    /// At the start of the item added last (tween, interval or callback).
    Sequence& Join(Tween tween);
    Sequence& Insert(float atPosition, Tween tween);
    /// Lengthens the sequence by an empty span.
    Sequence& AppendInterval(float interval);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atPosition, std::function<void()> callback);

private:
    Sequence(std::uint32_t slot, std::uint32_t generation) : Tween(slot, generation) {}
    SequenceCore* Timeline() const;
    Sequence& AddTween(double atPosition, Tween tween);
    Sequence& AddCallback(double atPosition, std::function<void()> callback);

    friend class TweenEngine;
};

}  // namespace Platform::Tweening
