/*
 * Runs two frame-driven state machines, one for a single shine and one for a group. A shine's play
 * request goes through Release, which clears routine, tweens and pose, to StartRoutine; Tick then
 * counts one clock down, and Sweep starts the tweens and refills it. The group drives its members
 * through their private Release and StartRoutine, bypassing the play count.
 */
#include "ui/kit/FlareFx.h"

#include "platform/runtime/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"
#include "ui/kit/UITweens.h"

namespace Wendax::UI {

namespace {

namespace Tw = Platform::Tweening;

float Scaled() { return Platform::FrameLoop::Instance().DeltaTime(); }
float Real() { return Platform::FrameLoop::Instance().UnscaledDeltaTime(); }

}  // namespace

void UIFlareFx::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(_targetTransform);
    remap.Remap(_flareTransform);
}

void UIFlareFx::PlayFx(float preDelay) {
    ++_played;
    Play(preDelay);
}

void UIFlareFx::Play(float preDelay) {
    if (preDelay < 0) preDelay = _autoplayPredelay;
    Release();
    StartRoutine(preDelay);
    // Set even when the component is inactive and no routine started, so that OnEnable can begin
    // the loop later.
    _running = !_playOnce;
}

void UIFlareFx::PlayOnce(float preDelay) {
    _playOnce = true;
    PlayFx(preDelay);
}

void UIFlareFx::StopFx() {
    Release();
    _running = false;
}

void UIFlareFx::OnEnable() {
    if (_running)
        StartRoutine(0);
    else if (_autoplayEnabled)
        Play(_autoplayPredelay);
}

// Leaves _running as it is, which is how OnEnable knows to resume; StopFx is the call that clears
// it.
void UIFlareFx::OnDisable() { Release(); }

void UIFlareFx::Release() {
    StopRoutine(_routine);
    _routine = {};
    // Matches the SetId(this) on both tweens in Sweep. The view is reset after the kill, so no
    // tween is left to move it again.
    Tw::Tweens::Kill(this);
    ResetView();
}

void UIFlareFx::ResetView() {
    auto* target = _targetTransform.Get();
    if (!target) return;
    if (auto* flare = _flareTransform.Get()) {
        auto position = flare->AnchoredPosition();
        // Puts the shine's right edge on the target's left edge: with XMin -100, width 40 and
        // pivot 0.5, x is -100 - 0.5 * 40 = -120. Sweep's end mirrors this at +120 for an XMax of
        // 100.
        position.x = target->GetRect().XMin() - (1 - flare->Pivot().x) * flare->GetRect().width;
        flare->SetAnchoredPosition(position);
        flare->GetTransform().SetLocalScale(Platform::Vector3::zero);
    }
    target->GetTransform().SetLocalScale(Platform::Vector3::one);
}

void UIFlareFx::StartRoutine(float preDelay) {
    // Started again when the component wakes (OnEnable), so an inactive one only keeps its flags.
    if (!_targetTransform || !IsActiveAndEnabled()) return;
    _waitingPreDelay = preDelay > 0;
    _wait = preDelay;
    // Must follow the assignment to _wait, because Sweep replaces it with the sweep's own length;
    // the other way round, a zero pre-delay would make the first Tick act at once.
    if (!_waitingPreDelay) Sweep();
    _routine = Component::StartRoutine([this] { return Tick(); });
}

bool UIFlareFx::Tick() {
    if (_waitingPreDelay) {
        _wait -= Scaled();
        if (_wait > 0) return true;
        _waitingPreDelay = false;
        Sweep();
        return true;
    }
    // Real time, to keep step with the tweens, which ignore the time scale; the pre-delay above
    // stands still while the game's time scale is zero.
    _wait -= Real();
    if (_wait > 0) return true;
    if (_playOnce) {
        Release();
        _running = false;
        return false;
    }
    Sweep();
    return true;
}

void UIFlareFx::Sweep() {
    ResetView();
    // Covers the movement as well as the rest: 0.5 + 2.0 = 2.5 seconds between sweeps with the
    // default settings.
    _wait = _duration + _delay;
    auto* target = _targetTransform.Get();
    if (!target) return;
    if (auto* flare = _flareTransform.Get()) {
        flare->GetTransform().SetLocalScale(Platform::Vector3::one);
        const float end = target->GetRect().XMax() + flare->Pivot().x * flare->GetRect().width;
        DoMoveAnchorPoint(*flare, {end, flare->AnchoredPosition().y}, _duration).SetUpdate(true).SetId(this);
    }
    DOBounceCustom(target->GetTransform(), 1, _maxScale, _duration).SetUpdate(true).SetId(this);
}

Platform::Tweening::Tween UIFlareFx::DoMoveAnchorPoint(Platform::RectTransform& rect, Platform::Vector2 position, float duration) {
    return UITweens::AnchoredPositionTo(rect, position, duration);
}

Platform::Tweening::Sequence UIFlareFx::DOBounceCustom(Platform::Transform& transform, float minScale, float maxScale, float duration) {
    transform.SetLocalScale(Platform::Vector3::one);
    auto sequence = Tw::Tweens::CreateSequence();
    sequence.Append(UITweens::LocalScaleTo(transform, UITweens::Uniform(maxScale), duration * 0.5f).SetEase(Tw::Ease::InQuad));
    // OutBack overshoots its goal, so the scale dips a little under minScale before settling on
    // it.
    sequence.Append(UITweens::LocalScaleTo(transform, UITweens::Uniform(minScale), duration * 0.5f).SetEase(Tw::Ease::OutBack));
    return sequence;
}

void UIGroupFlareFx::RemapReferences(const Platform::ObjectRemap& remap) {
    for (auto& flare : _fsx) remap.Remap(flare);
}

void UIGroupFlareFx::Awake() {
    for (auto& flare : _fsx)
        if (auto* member = flare.Get()) member->_playOnce = true;
}

void UIGroupFlareFx::OnEnable() {
    _inCycleDelay = true;
    _next = 0;
    _wait = _cycleDelay;
    _routine = StartRoutine([this] { return Tick(); });
}

void UIGroupFlareFx::OnDisable() {
    StopRoutine(_routine);
    _routine = {};
    for (auto& flare : _fsx)
        if (auto* member = flare.Get(); member && member->GetGameObject().ActiveSelf()) {
            member->Release();
            member->_running = false;
        }
}

// Delays are added to what is left of _wait, so a late frame does not shift the schedule. With a
// cycle delay of 3, a group delay of 0.5 and two active members, they play at 3 and 3.5 seconds,
// the end of the list is found at 4, and the next cycle starts at 7.
bool UIGroupFlareFx::Tick() {
    _wait -= Scaled();
    // Bounded, so that delays of zero play each member once per frame rather than spin.
    for (std::size_t step = 0; _wait <= 0 && step <= 2 * _fsx.size() + 2; ++step) {
        if (_inCycleDelay) {
            _inCycleDelay = false;
            _next = 0;
            continue;
        }
        UIFlareFx* member = nullptr;
        while (_next < _fsx.size() && !member) {
            member = _fsx[_next++].Get();
            if (member && !member->IsActiveAndEnabled()) member = nullptr;
        }
        if (!member) {
            _inCycleDelay = true;
            _wait += _cycleDelay;
            continue;
        }
        member->Release();
        member->StartRoutine(0);
        // Keeps a member that is disabled in mid-sweep from resuming by itself as a loop when
        // enabled again.
        member->_running = false;
        _wait += _inGroupDelay;
    }
    return true;
}

}  // namespace Wendax::UI
