#pragma once
// A particle effect as the game drives it: play, stop emitting (the live particles fade out over
// their lifetime) or stop and clear, and whether any particle is still alive. Headless it counts
// no particles: while it emits it is alive, and it stays alive one lifetime after emission ends.
// An effect is often built of several systems: the systems on the active objects below this one
// are its children, and each call reaches them unless told otherwise.
#include <functional>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"

namespace Platform {

enum class ParticleSystemStopBehavior { StopEmittingAndClear, StopEmitting };

/// Main thread. Time moves with the frame's scaled delta time (or Advance).
class ParticleSystem : public Component {
public:
    ParticleSystem() = default;
    ParticleSystem(const ParticleSystem& other);

    /// Seconds one emission lasts (a looping system emits until stopped).
    float Duration = 1.0f;
    bool Loop = true;
    /// Seconds a particle lives.
    float StartLifetime = 1.0f;
    /// Starts when the object becomes active (as an effect switched on by activating it does).
    bool PlayOnAwake = true;
    /// The colour particles start with (set at run time; the next emitted particles take it).
    Color StartColor = Color::white;
    /// The constant speed particles start with.
    float StartSpeed = 5.0f;
    /// The emission shape's rotation, Euler degrees.
    Vector3 ShapeRotation;

    /// Starts emitting from the beginning (again when already playing).
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    /// Removes every live particle; emission goes on when it was on.
    void Clear(bool withChildren = true);
    /// This system alone.
    bool IsPlaying() const { return _emitting || _aliveFor > 0.0f; }
    bool IsEmitting() const { return _emitting; }
    /// Particles live: emitting, or within one lifetime of the last emission; with children, in
    /// this system or any child.
    bool IsAlive(bool withChildren = true) const;

    /// Emits `count` particles at once (they live one lifetime), playing or not.
    void Emit(int count);
    /// Particles emitted by Emit since the system was made.
    int EmittedCount() const { return _emittedCount; }
    /// Called once each time this system stops being alive (it played and its last particle is
    /// gone); empty for none.
    void SetStoppedCallback(std::function<void()> callback) { _stopped = std::move(callback); }

    void Advance(float seconds);

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<ParticleSystem>(*this); }
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    /// The systems on active objects below this one (nested ones included), in tree order.
    std::vector<ParticleSystem*> Children() const;
    void PlayOwn();
    void StopOwn(ParticleSystemStopBehavior behavior);
    void ClearOwn();
    /// Runs the stop report when the system was alive and no longer is.
    void ReportStop(bool wasPlaying);

    bool _emitting = false;
    bool _emitted = false;
    float _emitTime = 0.0f;
    float _aliveFor = 0.0f;
    int _emittedCount = 0;
    std::function<void()> _stopped;
};

}  // namespace Platform
