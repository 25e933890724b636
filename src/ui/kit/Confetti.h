#pragma once
// The two-sided confetti burst of rewards and level-ups, and a launcher of random effects.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/animation/ParticleSystem.h"
#include "platform/core/Type.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

namespace Wendax::UI {

/// A root particle system with a stream on each side that sweeps to its end angle and slows to
/// `_endVelocity` over the root's duration (tweens tagged with the component, on scaled game
/// time). Every reference is optional. Main thread.
class Confetti : public Platform::Component {
public:
    Confetti() = default;
    /// A copy takes the settings, not the count of bursts.
    Confetti(const Confetti& other)
        : Component(other), _rootParticle(other._rootParticle), _leftParticle(other._leftParticle), _rightParticle(other._rightParticle),
          _leftEndAngle(other._leftEndAngle), _rightEndAngle(other._rightEndAngle), _endVelocity(other._endVelocity) {}

    /// Starts the sweeps, plays the root system and emits one particle from each side.
    void Show();
    /// How many bursts were played.
    int Shown() const { return _shown; }

    Platform::ObjectRef<Platform::ParticleSystem> _rootParticle;
    Platform::ObjectRef<Platform::ParticleSystem> _leftParticle;
    Platform::ObjectRef<Platform::ParticleSystem> _rightParticle;
    /// Degrees about z.
    float _leftEndAngle = 0;
    float _rightEndAngle = 0;
    std::int32_t _endVelocity = 0;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Confetti>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;
    void OnDestroy() override;

private:
    int _shown = 0;
};

/// From its start, plays one of its systems at random, then waits a random time in
/// [`_minDelay`, `_maxDelay`] of real time (so also while the game's time stands still), for
/// ever. Main thread.
class RandomParticleLauncher : public Platform::Component {
public:
    RandomParticleLauncher() = default;
    RandomParticleLauncher(const RandomParticleLauncher& other)
        : Component(other), _particleSystems(other._particleSystems), _minDelay(other._minDelay), _maxDelay(other._maxDelay) {}

    std::vector<Platform::ObjectRef<Platform::ParticleSystem>> _particleSystems;
    float _minDelay = 1;
    float _maxDelay = 5;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<RandomParticleLauncher>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;
    void Start() override;

private:
    void Launch();

    float _wait = 0;
};

}  // namespace Wendax::UI

PLATFORM_TYPE_NAME(Wendax::UI::Confetti, "Wendax.UI.Confetti")
PLATFORM_TYPE_NAME(Wendax::UI::RandomParticleLauncher, "Wendax.UI.RandomParticleLauncher")
