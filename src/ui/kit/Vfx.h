#pragma once
// A visual effect: a particle system (with its child systems) and the sound it makes when it plays.
#include <functional>
#include <memory>
#include <vector>

#include "platform/animation/ParticleSystem.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Event.h"
#include "platform/math/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

namespace Platform {
class Rigidbody;
}  // namespace Platform

namespace Wendax::UI {

/// Drives its particle system and audio source (either may be missing; unset, those of its own
/// object). Main thread.
class Vfx : public Platform::Component {
public:
    Vfx() = default;
    Vfx(const Vfx& other)
        : Component(other), _particleSystem(other._particleSystem), _playOnEnable(other._playOnEnable), _customClips(other._customClips),
          _audioSource(other._audioSource) {}

    /// Sounds of the effect; with any, each play picks one of them at random for the source.
    const std::vector<std::shared_ptr<Platform::AudioClip>>& Clips() const { return _customClips; }
    void SetClips(std::vector<std::shared_ptr<Platform::AudioClip>> clips) { _customClips = std::move(clips); }

    /// Clears and restarts the particles, children included, and plays the sound.
    void Play();
    /// Stops emitting, children included; the live particles finish their lives. `callback` runs
    /// once, at the main system's next stop report. Without a particle system nothing happens
    /// and the callback is never called.
    void Stop(std::function<void()> callback = {});
    /// The start colour of the main system and of every system below it.
    void SetStartedColorRecurcively(Platform::Color color);
    /// Carries the effect on with the body's velocity for one particle lifetime (a tween of its
    /// position tagged with this component); null is ignored.
    void ApplyVelocityFrom(const Platform::Rigidbody* body);
    /// Particles of the effect, children included, are alive.
    bool IsAlive() const;
    Platform::ParticleSystem* MainSystem() const;
    Platform::ParticleSystem* ParticleSystem() const { return MainSystem(); }
    Platform::AudioSource* AudioSource() const;

    /// Raised when the main particle system reports that it stopped (its last particle is gone).
    Platform::Event<> ParticleStopped;

    Platform::ObjectRef<Platform::ParticleSystem> _particleSystem;
    bool _playOnEnable = false;
    std::vector<std::shared_ptr<Platform::AudioClip>> _customClips;
    Platform::ObjectRef<Platform::AudioSource> _audioSource;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Vfx>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override {
        remap.Remap(_particleSystem);
        remap.Remap(_audioSource);
    }
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void OnParticleSystemStopped();

    std::vector<std::function<void()>> _stopCallbacks;
};

/// Plays its particle system when an animation event calls VFX (the clip event "VFX" of the
/// animator on its object).
class AnimationVfxInvoker : public Platform::Component {
public:
    AnimationVfxInvoker() = default;
    AnimationVfxInvoker(const AnimationVfxInvoker& other) : Component(other), _vfx(other._vfx) {}

    void VFX();

    Platform::ObjectRef<Platform::ParticleSystem> _vfx;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<AnimationVfxInvoker>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override { remap.Remap(_vfx); }
    void Awake() override;

private:
    Platform::Subscription _clipEvents;
};

}  // namespace Wendax::UI
