#pragma once
// Handle to a running tween.
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>

#include "platform/tween/AnimationCurve.h"
#include "platform/tween/Ease.h"
#include "platform/tween/LoopType.h"
#include "platform/tween/TweenId.h"

namespace Platform::Tweening {

class TweenCallback;
class TweenCore;

/// A lightweight handle to a tween owned by the engine (main thread only). Once the tween is
/// gone (completed, killed, or the loop reset) the handle is inert: queries answer "not active"
/// and every call does nothing, so owners may keep handles to finished tweens.
///
/// Settings are meant to be made right after creation, before the first frame plays the tween.
/// A tween nested in a sequence is played by that sequence: its own Pause, Play, Kill and
/// Complete do nothing, and its delay and loops can no longer change.
class Tween {
public:
    Tween() = default;

    bool IsActive() const;
    /// Active, not paused and not nested in a paused sequence.
    bool IsPlaying() const;
    /// Seconds played after the delay: over all loops, or within the current loop.
    float Elapsed(bool includeLoops = true) const;
    /// Length without the delay: of every loop (infinite for endless loops) or of one.
    float Duration(bool includeLoops = true) const;

    /// Waits before the tween starts; a negative delay means none.
    /// Throws ArgumentOutOfRangeException("delay") for NaN.
    Tween& SetDelay(float seconds);
    /// `loops` >= 1, or -1 for endless. Throws ArgumentOutOfRangeException("loops") otherwise.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    /// Tweens default to Ease::OutQuad, sequences to Ease::Linear.
    Tween& SetEase(Ease ease);
    /// Eases by the curve, stretched so its last key falls on the end of each loop; its values
    /// are used as they are, so a curve may end anywhere (a curve back at 0 ends at the start).
    Tween& SetEase(const AnimationCurve& curve);
    /// true: driven by unscaled time, so the game's time scale (even 0) does not slow it.
    Tween& SetUpdate(bool unscaled);
    Tween& SetId(TweenId id);
    /// The object the tween animates; Tweens::Kill(object) finds tweens by target or by id.
    Tween& SetTarget(const void* target);

    /// First time the tween plays, after its delay.
    Tween& OnStart(std::function<void()> callback);
    /// Every frame the tween moves.
    Tween& OnUpdate(std::function<void()> callback);
    /// When the last loop ends (also through Complete).
    Tween& OnComplete(std::function<void()> callback);
    /// When the tween goes away for any reason but a loop reset; after OnComplete.
    Tween& OnKill(std::function<void()> callback);

    Tween& Pause();
    Tween& Play();
    /// Removes the tween; with `complete`, first jumps to its end as Complete does.
    void Kill(bool complete = false);
    /// Jumps to the end, running the callbacks on the way and OnComplete, then removes the tween.
    /// Endless loops have no end: nothing happens.
    void Complete();

    friend bool operator==(const Tween&, const Tween&) = default;

protected:
    Tween(std::uint32_t slot, std::uint32_t generation) : _slot(slot), _generation(generation) {}
    /// The tween, or null once it is gone.
    TweenCore* Core() const;
    /// The tween when it can be controlled on its own: active and not nested.
    TweenCore* RootCore() const;
    Tween& SetCallback(TweenCallback& (TweenCore::*slot)(), std::function<void()> callback);

    std::uint32_t _slot = std::numeric_limits<std::uint32_t>::max();
    std::uint32_t _generation = 0;

    friend class TweenEngine;
    friend class Sequence;
};

}  // namespace Platform::Tweening
