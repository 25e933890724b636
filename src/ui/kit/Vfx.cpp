/*
 * Plays and stops a particle effect with its sound, and starts particles from animation events.
 * Awake hooks the main system's stop report to OnParticleSystemStopped, which raises the event and
 * then runs the callbacks queued by Stop. The position tween carries the component as its id, so
 * OnDestroy can kill it. Callbacks given to the particle system, the tween and the animator hold
 * handles instead of bare pointers.
 */
#include "ui/kit/Vfx.h"

#include <utility>

#include "framework/Random.h"
#include "platform/animation/Animator.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"

namespace Wendax::UI {

// The assigned system wins; otherwise the object's own is looked up on each call.
Platform::ParticleSystem* Vfx::MainSystem() const {
    if (auto* system = _particleSystem.Get()) return system;
    return GetComponent<Platform::ParticleSystem>();
}

Platform::AudioSource* Vfx::AudioSource() const {
    if (auto* source = _audioSource.Get()) return source;
    return GetComponent<Platform::AudioSource>();
}

void Vfx::Awake() {
    if (!_particleSystem.Get()) _particleSystem = GetComponent<Platform::ParticleSystem>();
    // The main system reports its stop to the effect.
    if (auto* system = MainSystem()) {
        // The report may come after the effect is gone; the handle then yields null and the report
        // is dropped.
        Platform::ObjectRef<Vfx> self(this);
        system->SetStoppedCallback([self] {
            if (auto* effect = self.Get()) effect->OnParticleSystemStopped();
        });
    }
}

// Runs on every enable, so switching the object off and on replays the effect.
void Vfx::OnEnable() {
    if (_playOnEnable) Play();
}

void Vfx::OnDestroy() { Platform::Tweening::Tweens::Kill(this); }

void Vfx::Play() {
    if (auto* particles = MainSystem()) {
        // Clearing first removes particles left from an earlier play, so a replay does not mix
        // with them.
        particles->Clear(true);
        particles->Play(true);
    }
    if (auto* source = AudioSource()) {
        // Without custom clips the source keeps the clip it already has.
        if (!_customClips.empty())
            source->SetClip(_customClips[static_cast<std::size_t>(Tovik::Random::Range(0, static_cast<int>(_customClips.size())))]);
        source->Play();
    }
}

void Vfx::Stop(std::function<void()> callback) {
    auto* particles = MainSystem();
    if (!particles) return;
    // Subscribed first: a system already out of particles reports its stop at once.
    if (callback) _stopCallbacks.push_back(std::move(callback));
    particles->Stop(true);
}

void Vfx::OnParticleSystemStopped() {
    // Listeners of the event run before the callbacks passed to Stop.
    ParticleStopped.Raise();
    // Each callback hears one report; one that stops the effect again waits for the next.
    for (auto& callback : std::exchange(_stopCallbacks, {})) callback();
}

void Vfx::SetStartedColorRecurcively(Platform::Color color) {
    auto* main = MainSystem();
    if (!main) return;
    main->StartColor = color;
    for (auto* system : main->GetGameObject().GetComponentsInChildren<Platform::ParticleSystem>(true)) system->StartColor = color;
}

void Vfx::ApplyVelocityFrom(const Platform::Rigidbody* body) {
    auto* main = MainSystem();
    if (!body || !main) return;
    const float lifetime = main->StartLifetime;
    auto& transform = GetTransform();
    // The velocity is read once, so later changes of the body have no effect. A velocity of 2
    // along x and a lifetime of 1.5 put the end 3 units further along x.
    const Platform::Vector3 end = transform.Position() + body->Velocity() * lifetime;
    Platform::ObjectRef<Vfx> self(this);
    Platform::Tweening::Tweens::To<Platform::Vector3>(
        [self] {
            auto* effect = self.Get();
            return effect ? effect->GetTransform().Position() : Platform::Vector3();
        },
        [self](Platform::Vector3 position) {
            if (auto* effect = self.Get()) effect->GetTransform().SetPosition(position);
        },
        end, lifetime > 0 ? lifetime : 0.0f)
        .SetId(this);
}

bool Vfx::IsAlive() const {
    const auto* particles = MainSystem();
    return particles && particles->IsAlive(true);
}

void AnimationVfxInvoker::VFX() {
    if (auto* system = _vfx.Get()) system->Play();
}

// Without an animator on the object nothing is subscribed, and VFX runs only when called directly.
void AnimationVfxInvoker::Awake() {
    auto* animator = GetComponent<Platform::Animator>();
    if (!animator) return;
    Platform::ObjectRef<AnimationVfxInvoker> self(this);
    _clipEvents = animator->ClipEventRaised().Subscribe([self](const std::string& name) {
        // The animator's clip events arrive here by name; other names are ignored.
        if (auto* invoker = self.Get(); invoker && name == "VFX") invoker->VFX();
    });
}

}  // namespace Wendax::UI
