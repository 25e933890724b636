#pragma once
// The two-sided confetti burst of rewards and level-ups.
#include <memory>

#include "platform/animation/ParticleSystem.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

namespace Wendax::UI {

/// A root particle system with a stream on each side. Main thread.
class Confetti : public Platform::Component {
public:
    Confetti() = default;
    Confetti(const Confetti&) = default;

    /// Plays the burst once: the root system (its children with it) and one emission of each side.
    void Show();
    /// How many bursts were played.
    int Shown() const { return _shown; }

    Platform::ObjectRef<Platform::ParticleSystem> _rootParticle;
    Platform::ObjectRef<Platform::ParticleSystem> _leftParticle;
    Platform::ObjectRef<Platform::ParticleSystem> _rightParticle;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Confetti>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;

private:
    int _shown = 0;
};

}  // namespace Wendax::UI

PLATFORM_TYPE_NAME(Wendax::UI::Confetti, "Wendax.UI.Confetti")
