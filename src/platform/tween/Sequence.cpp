/*
 * Turns the public building calls into changes on an engine-owned timeline. Append, Join and
 * Insert differ in the time they pick and share AddTween; the callback forms share AddCallback in
 * the same way. Those helpers check the argument first, then look up the timeline, refuse one that
 * has started, and place the item.
 */
#include "platform/tween/Sequence.h"

#include <cmath>

#include "platform/core/Errors.h"
#include "platform/tween/SequenceCore.h"
#include "platform/tween/TweenEngine.h"

namespace Platform::Tweening {
namespace {

double CheckTime(float seconds, const char* paramName) {
    // The negated test also catches NaN, for which >= is false.
    if (!(seconds >= 0)) throw ArgumentOutOfRangeException(paramName);
    return seconds;
}

void CheckNotStarted(const SequenceCore& sequence) {
    if (sequence.HasStarted())
        throw InvalidOperationException("A sequence cannot be changed once it has started playing.");
}

}  // namespace

SequenceCore* Sequence::Timeline() const {
    TweenCore* core = Core();
    // The type check makes the downcast valid; callers treat null as a handle with no timeline.
    return core && core->IsSequence() ? static_cast<SequenceCore*>(core) : nullptr;
}

Sequence& Sequence::Append(Tween tween) {
    SequenceCore* timeline = Timeline();
    // The 0.0 has no effect when there is no timeline, since AddTween then places nothing.
    return AddTween(timeline ? timeline->End() : 0.0, tween);
}

Sequence& Sequence::Join(Tween tween) {
    SequenceCore* timeline = Timeline();
    return AddTween(timeline ? timeline->LastStart() : 0.0, tween);
}

Sequence& Sequence::Insert(float atPosition, Tween tween) {
    return AddTween(CheckTime(atPosition, "atPosition"), tween);
}

Sequence& Sequence::AppendInterval(float interval) {
    double seconds = CheckTime(interval, "interval");
    if (SequenceCore* timeline = Timeline()) {
        CheckNotStarted(*timeline);
        timeline->AppendInterval(seconds);
    }
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    SequenceCore* timeline = Timeline();
    return AddCallback(timeline ? timeline->End() : 0.0, std::move(callback));
}

Sequence& Sequence::InsertCallback(float atPosition, std::function<void()> callback) {
    return AddCallback(CheckTime(atPosition, "atPosition"), std::move(callback));
}

Sequence& Sequence::AddTween(double atPosition, Tween tween) {
    TweenCore* child = tween.Core();
    // Thrown even when this sequence handle is inert.
    if (!child) throw ArgumentNullException("tween");
    if (SequenceCore* timeline = Timeline()) {
        CheckNotStarted(*timeline);
        // Nesting goes through the engine, not straight to SequenceCore::Insert, which expects a
        // tween that has already been validated.
        TweenEngine::Instance().Nest(*timeline, atPosition, *child);
    }
    return *this;
}

Sequence& Sequence::AddCallback(double atPosition, std::function<void()> callback) {
    if (!callback) throw ArgumentNullException("callback");
    if (SequenceCore* timeline = Timeline()) {
        CheckNotStarted(*timeline);
        timeline->InsertCallback(atPosition, std::move(callback));
    }
    return *this;
}

}  // namespace Platform::Tweening
