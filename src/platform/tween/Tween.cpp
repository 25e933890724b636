/*
 * Turns calls on a handle into calls on the tween behind it, looked up afresh by slot and
 * generation each time, so no TweenCore pointer outlives a call. When the lookup fails, setters
 * skip their work and still return the handle, which keeps chains valid. Settings reach nested
 * tweens too, except delay and loops; pausing, playing, killing and completing go through
 * RootCore, which gives null for a nested tween. Ids, targets, kills and completion pass through
 * TweenEngine, which has indexes and lifetimes to keep in step.
 */
#include "platform/tween/Tween.h"

#include <cmath>

#include "platform/core/Errors.h"
#include "platform/tween/SequenceCore.h"
#include "platform/tween/TweenEngine.h"

namespace Platform::Tweening {
namespace {

// TweenEngine::Nest refuses a tween whose FullDuration is infinite. Both delay and loops feed that
// length, so a later SetLoops(-1) on a nested tween would get round the check.
void CheckTimingMayChange(const TweenCore& core) {
    if (core.Parent())
        throw InvalidOperationException("The timing of a tween nested in a sequence cannot change.");
}

}  // namespace

TweenCore* Tween::Core() const { return TweenEngine::Instance().Find(_slot, _generation); }

TweenCore* Tween::RootCore() const {
    TweenCore* core = Core();
    return core && !core->Parent() ? core : nullptr;
}

bool Tween::IsActive() const { return Core() != nullptr; }

bool Tween::IsPlaying() const {
    const TweenCore* core = Core();
    while (core && core->Parent()) core = core->Parent();
    // Only the outermost flag counts: Pause and Play reach roots alone, and the engine's Tick
    // steps roots.
    return core && core->IsPlaying();
}

float Tween::Elapsed(bool includeLoops) const {
    const TweenCore* core = Core();
    return core ? static_cast<float>(core->Elapsed(includeLoops)) : 0.0f;
}

float Tween::Duration(bool includeLoops) const {
    const TweenCore* core = Core();
    if (!core) return 0.0f;
    if (!includeLoops) return static_cast<float>(core->Duration());
    // FullDuration includes the delay, so it is taken off again: delay 1 and three loops of 2 s
    // give 7 - 1 = 6.
    return static_cast<float>(core->FullDuration() - core->Delay());
}

Tween& Tween::SetDelay(float seconds) {
    // Tested before the lookup, so it throws on an inert handle too. Without it NaN would fail
    // `seconds > 0` below and pass as no delay.
    if (std::isnan(seconds)) throw ArgumentOutOfRangeException("delay");
    if (TweenCore* core = Core()) {
        CheckTimingMayChange(*core);
        core->SetDelay(seconds > 0 ? seconds : 0.0);
    }
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (loops == 0 || loops < -1) throw ArgumentOutOfRangeException("loops");
    if (TweenCore* core = Core()) {
        CheckTimingMayChange(*core);
        core->SetLoops(loops, type);
    }
    return *this;
}

Tween& Tween::SetEase(Ease ease) {
    if (TweenCore* core = Core()) core->SetEase(ease);
    return *this;
}

Tween& Tween::SetEase(const AnimationCurve& curve) {
    if (TweenCore* core = Core()) core->SetEase(std::make_shared<const AnimationCurve>(curve));
    return *this;
}

Tween& Tween::SetUpdate(bool unscaled) {
    if (TweenCore* core = Core()) core->SetUnscaled(unscaled);
    return *this;
}

Tween& Tween::SetId(TweenId id) {
    // The engine's buckets are keyed by the id, so the change has to go through it to keep keyed
    // lookups right.
    if (TweenCore* core = Core()) TweenEngine::Instance().SetId(*core, std::move(id));
    return *this;
}

Tween& Tween::SetTarget(const void* target) {
    if (TweenCore* core = Core()) TweenEngine::Instance().SetTarget(*core, target);
    return *this;
}

Tween& Tween::SetCallback(TweenCallback& (TweenCore::*slot)(), std::function<void()> callback) {
    // Replaces the earlier callback rather than adding to it.
    if (TweenCore* core = Core()) (core->*slot)().Set(std::move(callback));
    return *this;
}

Tween& Tween::OnStart(std::function<void()> callback) { return SetCallback(&TweenCore::OnStart, std::move(callback)); }
Tween& Tween::OnUpdate(std::function<void()> callback) { return SetCallback(&TweenCore::OnUpdate, std::move(callback)); }
Tween& Tween::OnKill(std::function<void()> callback) { return SetCallback(&TweenCore::OnKill, std::move(callback)); }
Tween& Tween::OnComplete(std::function<void()> callback) {
    return SetCallback(&TweenCore::OnComplete, std::move(callback));
}

Tween& Tween::Pause() {
    if (TweenCore* core = RootCore()) core->SetPlaying(false);
    return *this;
}

Tween& Tween::Play() {
    if (TweenCore* core = RootCore()) core->SetPlaying(true);
    return *this;
}

void Tween::Kill(bool complete) {
    if (TweenCore* core = RootCore()) TweenEngine::Instance().Kill(*core, complete);
}

void Tween::Complete() {
    if (TweenCore* core = RootCore()) TweenEngine::Instance().Complete(*core);
}

}  // namespace Platform::Tweening
