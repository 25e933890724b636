/*
 * Maps a position on the timeline to a loop, a place within it and an eased fraction, and fires
 * the callbacks. Goto is what moves the time: it either rewinds or runs Startup once, then Move,
 * then the update and completion callbacks. Any of these may kill the tween, so `_killed` is
 * tested between them. Removal is left to the engine, which reads the completed flag afterwards.
 */
#include "platform/tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Platform::Tweening {
namespace {

// Marks the timeline as moving for the length of a Goto, nested ones included.
class MovingScope {
public:
    explicit MovingScope(bool& flag) : _flag(flag), _was(flag) { _flag = true; }
    // Restores the old value, not false, so an inner Goto leaves the tween marked as moving for
    // the outer one. It also runs when a getter or setter throws.
    ~MovingScope() { _flag = _was; }
    MovingScope(const MovingScope&) = delete;
    MovingScope& operator=(const MovingScope&) = delete;

private:
    bool& _flag;
    bool _was;
};

}  // namespace

TweenCore::TweenCore(double duration, Ease ease) : _duration(duration), _ease(ease) {}

bool TweenCore::Matches(const TweenId& key) const {
    if (key.IsEmpty()) return false;
    if (_id == key) return true;
    return !key.IsText() && key.Address() == _target;
}

double TweenCore::FullDuration() const {
    // A zero-length tween stays finite even with endless loops, so it can complete; `max` below
    // then counts its -1 as one loop.
    if (_loops < 0 && _duration > 0) return std::numeric_limits<double>::infinity();
    return _delay + _duration * std::max(_loops, 1);
}

double TweenCore::Elapsed(bool includeLoops) const {
    double played = std::clamp(_position - _delay, 0.0, FullDuration() - _delay);
    if (includeLoops) return played;
    std::int64_t loop = 0;
    double loopPosition = 0;
    Locate(played, loop, loopPosition);
    return loopPosition;
}

void TweenCore::Locate(double played, std::int64_t& loop, double& loopPosition) const {
    if (_duration <= 0) {
        loop = std::max(_loops, 1) - 1;
        loopPosition = 0;
        return;
    }
    double count = std::floor(played / _duration);
    // The very end belongs to the last loop, not to a new one. With three loops of 2 s, 4 gives
    // loop 2 at 0, 5 gives loop 2 at 1, and 6 gives loop 2 at 2.
    if (_loops >= 0 && count >= _loops) {
        loop = _loops - 1;
        loopPosition = _duration;
        return;
    }
    loop = static_cast<std::int64_t>(count);
    loopPosition = played - count * _duration;
}

double TweenCore::EasedFraction(std::int64_t loop, double loopPosition) const {
    double fraction = _duration > 0 ? loopPosition / _duration : 1.0;
    if (_loopType == LoopType::Yoyo && loop % 2 == 1) fraction = 1.0 - fraction;
    if (_curve) {
        // The curve is stretched over the loop: its last key's time stands for the loop's end.
        const float length = _curve->Length() ? _curve->Keys().back().time : 0.0f;
        // Halfway through a loop, a curve whose last key is at 3 is read at 1.5. A curve without
        // keys, or with its last key at 0, is read over 0 to 1.
        const double at = std::clamp(fraction, 0.0, 1.0) * (length > 0 ? length : 1.0f);
        return _curve->Evaluate(static_cast<float>(at));
    }
    if (_ease == Ease::Linear) return std::clamp(fraction, 0.0, 1.0);
    return Evaluate(_ease, static_cast<float>(fraction));
}

void TweenCore::Goto(double position, bool fire) {
    if (std::isnan(position)) return;
    MovingScope moving(_moving);
    double full = FullDuration();
    double clamped = std::clamp(position, 0.0, full);
    // A zero-length tween is reached as soon as the playhead gets to it.
    if (!(position > _delay || position >= full)) {
        Rewind(clamped, fire);
        return;
    }
    if (!_started) {
        // Set before the calls below, so a Goto made from inside them does not start the tween
        // twice.
        _started = true;
        Startup();
        if (fire) _onStart.Invoke();
        if (_killed) return;
    }
    std::int64_t loop = 0;
    double loopPosition = 0;
    Locate(clamped - _delay, loop, loopPosition);
    // Loop and position are stored before Move, so callbacks it fires already read the new time.
    std::int64_t fromLoop = std::exchange(_loop, loop);
    _position = clamped;
    Move(fromLoop, loop, loopPosition, fire);
    if (_killed) return;
    if (fire) _onUpdate.Invoke();
    if (_killed) return;
    if (clamped < full) {
        _completed = false;
        return;
    }
    // Completion fires once per arrival: a further Goto at the end stops here, while one that
    // lands short of the end clears the flag and arms it again.
    if (std::exchange(_completed, true)) return;
    if (fire) _onComplete.Invoke();
}

void TweenCore::Rewind(double position, bool fire) {
    // True when a value has been applied that must be taken back. `_completed` covers zero-length
    // tweens, which finish with the position equal to the delay.
    bool shown = _started && (_position > _delay || _completed);
    _position = position;
    _completed = false;
    if (!shown) return;
    std::int64_t fromLoop = std::exchange(_loop, 0);
    Move(fromLoop, 0, 0.0, fire);
}

}  // namespace Platform::Tweening
