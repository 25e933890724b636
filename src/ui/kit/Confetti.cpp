/*
 * Plays two particle effects: a burst whose side streams are swept and slowed by tweens, and a
 * launcher that keeps firing random systems. The burst's tweens reach their systems through object
 * references looked up at each step, and they carry the component as id so that its destruction
 * can end them. The launcher runs a per-frame countdown which each launch refills.
 */
#include "ui/kit/Confetti.h"

#include "framework/Random.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/scene/Object.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"

namespace Wendax::UI {

namespace {

namespace Tw = Platform::Tweening;
using Handle = Platform::ObjectRef<Platform::ParticleSystem>;

// The reference is looked up on every read and write, so a tween that outlives its system reads 0
// and writes nothing.
Tw::Tween ShapeAngleTo(const Handle& system, float degrees, float duration) {
    return Tw::Tweens::To<float>([system] { return system ? system->ShapeRotation.z : 0.0f; },
                                 [system](float z) {
                                     if (auto* s = system.Get()) s->ShapeRotation.z = z;
                                 },
                                 degrees, duration)
        .SetEase(Tw::Ease::OutSine);
}

Tw::Tween StartSpeedTo(const Handle& system, float speed, float duration) {
    return Tw::Tweens::To<float>([system] { return system ? system->StartSpeed : 0.0f; },
                                 [system](float value) {
                                     if (auto* s = system.Get()) s->StartSpeed = value;
                                 },
                                 speed, duration);
}

}  // namespace

// The root's duration times both sweeps; without a root it is 0, so the tweens get no running
// time, yet the sides still emit.
void Confetti::Show() {
    ++_shown;
    auto* root = _rootParticle.Get();
    const float duration = root ? root->Duration : 0.0f;
    const float velocity = static_cast<float>(_endVelocity);
    for (const auto& [side, angle] : {std::pair{_leftParticle, _leftEndAngle}, std::pair{_rightParticle, _rightEndAngle}}) {
        if (!side) continue;
        ShapeAngleTo(side, angle, duration).SetId(this);
        StartSpeedTo(side, velocity, duration).SetId(this);
    }
    if (root) root->Play();
    for (auto* side : {_leftParticle.Get(), _rightParticle.Get()})
        if (side) side->Emit(1);
}

void Confetti::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(_rootParticle);
    remap.Remap(_leftParticle);
    remap.Remap(_rightParticle);
}

void Confetti::OnDestroy() { Tw::Tweens::Kill(this); }

void RandomParticleLauncher::RemapReferences(const Platform::ObjectRemap& remap) {
    for (auto& system : _particleSystems) remap.Remap(system);
}

void RandomParticleLauncher::Start() {
    Launch();
    // Launch has already drawn the first delay, so the countdown starts from a real value: with a
    // wait of 2 and frames of 0.5 seconds, the fourth frame launches again.
    StartRoutine([this] {
        _wait -= Platform::FrameLoop::Instance().UnscaledDeltaTime();
        if (_wait <= 0) Launch();
        return true;
    });
}

void RandomParticleLauncher::Launch() {
    if (!_particleSystems.empty()) {
        // The index depends on the integer Range leaving out its upper bound: three systems give
        // 0, 1 or 2.
        auto& chosen = _particleSystems[static_cast<std::size_t>(Tovik::Random::Range(0, static_cast<int>(_particleSystems.size())))];
        if (auto* system = chosen.Get()) system->Play();
    }
    // Drawn even when nothing could be played; otherwise the wait would stay at or below zero and
    // every frame would launch.
    _wait = Tovik::Random::Range(_minDelay, _maxDelay);
}

}  // namespace Wendax::UI
