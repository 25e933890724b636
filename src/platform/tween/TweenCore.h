#pragma once
// The engine-owned state of one tween or sequence: settings, callbacks and the timeline. Callers
// never see it; they hold Tween / Sequence handles.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "platform/tween/AnimationCurve.h"
#include "platform/tween/Ease.h"
#include "platform/tween/LoopType.h"
#include "platform/tween/TweenCallback.h"
#include "platform/tween/TweenId.h"

namespace Platform::Tweening {

class SequenceCore;

/// Timeline of a tween: [0, delay) waits, then `loops` loops of `duration` each. A root tween is
/// moved by the engine every frame; a nested one by its sequence, possibly backwards.
class TweenCore {
public:
    TweenCore(double duration, Ease ease);
    virtual ~TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    virtual bool IsSequence() const { return false; }

    // Settings.
    void SetDelay(double seconds) { _delay = seconds; }
    void SetLoops(int loops, LoopType type) { _loops = loops; _loopType = type; }
    void SetEase(Ease ease) { _ease = ease; _curve.reset(); }
    void SetEase(std::shared_ptr<const AnimationCurve> curve) { _curve = std::move(curve); }
    void SetUnscaled(bool unscaled) { _unscaled = unscaled; }
    /// Plain settings: the engine indexes a held tween by them, so it is the one to change them.
    void SetId(TweenId id) { _id = std::move(id); }
    void SetTarget(const void* target) { _target = target; }
    const TweenId& Id() const { return _id; }
    const void* Target() const { return _target; }
    TweenCallback& OnStart() { return _onStart; }
    TweenCallback& OnUpdate() { return _onUpdate; }
    TweenCallback& OnComplete() { return _onComplete; }
    TweenCallback& OnKill() { return _onKill; }

    double Delay() const { return _delay; }
    int Loops() const { return _loops; }
    LoopType GetLoopType() const { return _loopType; }
    Ease GetEase() const { return _ease; }
    bool HasCurveEase() const { return _curve != nullptr; }
    bool IsUnscaled() const { return _unscaled; }
    /// True when the key names this tween by its id or, for addresses, by its target.
    bool Matches(const TweenId& key) const;

    /// One loop's length.
    double Duration() const { return _duration; }
    /// Delay plus every loop; infinite for endless loops (a zero-length tween never loops).
    double FullDuration() const;
    /// Time on the timeline, delay included.
    double Position() const { return _position; }
    /// Time played after the delay: all loops, or within the current loop only.
    double Elapsed(bool includeLoops) const;

    // Playback state, kept by the engine.
    bool IsPlaying() const { return _playing; }
    void SetPlaying(bool playing) { _playing = playing; }
    bool IsKilled() const { return _killed; }
    void MarkKilled() { _killed = true; }
    bool HasStarted() const { return _started || _position > 0; }
    bool IsCompleted() const { return _completed; }
    /// A callback asked for completion while the timeline was moving; done once it has stopped.
    bool IsMoving() const { return _moving; }
    void RequestComplete() { _completeRequested = true; }
    bool TakeCompleteRequest() { return std::exchange(_completeRequested, false); }
    SequenceCore* Parent() const { return _parent; }
    void SetParent(SequenceCore* parent) { _parent = parent; }

    std::uint32_t Slot() const { return _slot; }
    void SetSlot(std::uint32_t slot) { _slot = slot; }
    /// Creation rank given by the engine (0 until it holds the tween): the order of the roots.
    std::uint64_t Order() const { return _order; }
    void SetOrder(std::uint64_t order) { _order = order; }

    /// Moves the timeline to `position` (clamped to it), applying values and, when `fire`, the
    /// callbacks passed on the way. Before the delay has run out nothing is applied; moving back
    /// there from further on shows the start again. Errors of getters and setters propagate.
    void Goto(double position, bool fire);

protected:
    /// First time the tween plays: read the values it starts from.
    virtual void Startup() {}
    /// Show loop `toLoop` at `loopPosition` (0..duration, in play time), coming from `fromLoop`.
    virtual void Move(std::int64_t fromLoop, std::int64_t toLoop, double loopPosition, bool fire) = 0;
    /// Where a loop position lies on the forward curve: mirrored on the backward loops of a yoyo,
    /// then eased. The eased fraction of the duration, exactly 0 and 1 at the ends (a zero-length
    /// loop is always at its end), except under a curve ease, which gives what the curve gives.
    double EasedFraction(std::int64_t loop, double loopPosition) const;

    double _duration;

private:
    void Locate(double played, std::int64_t& loop, double& loopPosition) const;
    void Rewind(double position, bool fire);

    double _delay = 0;
    int _loops = 1;
    LoopType _loopType = LoopType::Restart;
    Ease _ease;
    std::shared_ptr<const AnimationCurve> _curve;
    bool _unscaled = false;
    TweenId _id;
    const void* _target = nullptr;
    TweenCallback _onStart;
    TweenCallback _onUpdate;
    TweenCallback _onComplete;
    TweenCallback _onKill;

    double _position = 0;
    std::int64_t _loop = 0;
    bool _started = false;
    bool _completed = false;
    bool _playing = true;
    bool _killed = false;
    bool _moving = false;
    bool _completeRequested = false;
    SequenceCore* _parent = nullptr;
    std::uint32_t _slot = 0;
    std::uint64_t _order = 0;
};

}  // namespace Platform::Tweening
