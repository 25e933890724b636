#pragma once
// A visual effect: a particle system (with its child systems) and the sound it makes when it plays.
#include <functional>
#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"

namespace Platform {
class AudioSource;
class ParticleSystem;
}  // namespace Platform

namespace Wendax::UI {

/// Drives the particle system and the audio source on its own object (either may be missing).
/// Main thread.
class Vfx : public Platform::Component {
public:
    Vfx() = default;
    Vfx(const Vfx& other) : Component(other), _clips(other._clips) {}

    /// Sounds of the effect; with any, each play picks one of them at random for the source.
    const std::vector<std::shared_ptr<Platform::AudioClip>>& Clips() const { return _clips; }
    void SetClips(std::vector<std::shared_ptr<Platform::AudioClip>> clips) { _clips = std::move(clips); }

    /// Clears and restarts the particles, children included, and plays the sound.
    void Play();
    /// Stops emitting, children included; the live particles fade out. `callback` runs once none
    /// is alive any more (at once when none is), or when the effect is disabled first.
    void Stop(std::function<void()> callback = {});
    /// Particles of the effect, children included, are alive.
    bool IsAlive() const;
    Platform::ParticleSystem* ParticleSystem() const;
    Platform::AudioSource* AudioSource() const;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Vfx>(*this); }
    void Update() override;
    void OnDisable() override;

private:
    void RunStopCallback();

    std::vector<std::shared_ptr<Platform::AudioClip>> _clips;
    std::function<void()> _stopCallback;
};

}  // namespace Wendax::UI
