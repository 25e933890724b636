#include "platform/animation/ParticleSystem.h"

#include <algorithm>

#include "platform/runtime/FrameLoop.h"

namespace Platform {

ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : Component(other), Duration(other.Duration), Loop(other.Loop), StartLifetime(other.StartLifetime), PlayOnAwake(other.PlayOnAwake) {}

void ParticleSystem::Play() {
    _emitting = true;
    _emitted = false;
    _emitTime = 0.0f;
    _aliveFor = 0.0f;
}

void ParticleSystem::Stop(ParticleSystemStopBehavior behavior) {
    // Particles emitted so far live out their lifetime unless cleared.
    if (_emitting && _emitted) _aliveFor = std::max(StartLifetime, 0.0f);
    _emitting = false;
    if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) Clear();
}

void ParticleSystem::Clear() {
    _aliveFor = 0.0f;
    if (_emitting) _emitted = false;
}

void ParticleSystem::Advance(float seconds) {
    if (!(seconds > 0.0f)) return;
    if (_emitting) {
        _emitted = true;
        _emitTime += seconds;
        if (!Loop && _emitTime >= Duration) {
            _emitting = false;
            _aliveFor = std::max(StartLifetime - (_emitTime - Duration), 0.0f);
        }
        return;
    }
    _aliveFor = std::max(_aliveFor - seconds, 0.0f);
}

void ParticleSystem::OnEnable() {
    if (PlayOnAwake) Play();
}

// An inactive effect shows nothing and keeps no particles.
void ParticleSystem::OnDisable() { Stop(ParticleSystemStopBehavior::StopEmittingAndClear); }

void ParticleSystem::Update() { Advance(FrameLoop::Instance().DeltaTime()); }

}  // namespace Platform
