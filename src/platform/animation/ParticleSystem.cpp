/*
 * Models an effect by time alone: an emitting flag, the time spent emitting, and a countdown for
 * the particles left once emission ends. The public calls act on this system and then, if asked,
 * on its children through the Own methods, which touch one system and so do not walk the tree
 * again. Advance and StopOwn compare IsPlaying before and after their change to decide whether the
 * stop callback runs.
 */
#include "platform/animation/ParticleSystem.h"

#include <algorithm>

#include "platform/runtime/FrameLoop.h"
#include "platform/scene/GameObject.h"

namespace Platform {

// Copies the settings only: the new system is not playing, has emitted nothing and has no stop
// callback.
ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : Component(other),
      Duration(other.Duration),
      Loop(other.Loop),
      StartLifetime(other.StartLifetime),
      PlayOnAwake(other.PlayOnAwake),
      StartColor(other.StartColor),
      StartSpeed(other.StartSpeed),
      ShapeRotation(other.ShapeRotation) {}

std::vector<ParticleSystem*> ParticleSystem::Children() const {
    std::vector<ParticleSystem*> children;
    // An inactive child neither plays nor ages, so it is left out rather than kept alive for ever.
    for (auto* system : GetGameObject().GetComponentsInChildren<ParticleSystem>(false))
        if (system != this) children.push_back(system);
    return children;
}

void ParticleSystem::Play(bool withChildren) {
    PlayOwn();
    if (withChildren)
        for (auto* child : Children()) child->PlayOwn();
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    StopOwn(behavior);
    if (withChildren)
        for (auto* child : Children()) child->StopOwn(behavior);
}

void ParticleSystem::Clear(bool withChildren) {
    ClearOwn();
    if (withChildren)
        for (auto* child : Children()) child->ClearOwn();
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    if (IsPlaying()) return true;
    if (!withChildren) return false;
    for (const auto* child : Children())
        if (child->IsPlaying()) return true;
    return false;
}

void ParticleSystem::PlayOwn() {
    _emitting = true;
    // Set by the first Advance, so stopping right after Play leaves no particles to outlive the
    // emission.
    _emitted = false;
    _emitTime = 0.0f;
    _aliveFor = 0.0f;
}

void ParticleSystem::StopOwn(ParticleSystemStopBehavior behavior) {
    const bool wasPlaying = IsPlaying();
    // Particles emitted so far live out their lifetime unless cleared.
    if (_emitting && _emitted) _aliveFor = std::max(StartLifetime, 0.0f);
    _emitting = false;
    if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) ClearOwn();
    ReportStop(wasPlaying);
}

void ParticleSystem::Emit(int count) {
    if (count <= 0) return;
    _emittedCount += count;
    // The larger value wins, so a burst never shortens the life of particles already out.
    if (!_emitting) _aliveFor = std::max(_aliveFor, std::max(StartLifetime, 0.0f));
}

void ParticleSystem::ReportStop(bool wasPlaying) {
    // Needs the change from alive to not alive, so stopping a system that had already ended
    // reports nothing.
    if (wasPlaying && !IsPlaying() && _stopped) {
        // A copy: the callback may replace itself.
        auto stopped = _stopped;
        stopped();
    }
}

void ParticleSystem::ClearOwn() {
    _aliveFor = 0.0f;
    // Emission goes on, but a stop before the next Advance then has no particles to wait for.
    if (_emitting) _emitted = false;
}

void ParticleSystem::Advance(float seconds) {
    if (!(seconds > 0.0f)) return;
    const bool wasPlaying = IsPlaying();
    if (_emitting) {
        _emitted = true;
        _emitTime += seconds;
        if (!Loop && _emitTime >= Duration) {
            _emitting = false;
            // The overshoot is taken off the lifetime: with Duration 1 and StartLifetime 1, a step
            // of 1.25 from the start leaves 0.75. A step of 2 ends emission and particles in one
            // call.
            _aliveFor = std::max(StartLifetime - (_emitTime - Duration), 0.0f);
        }
    } else {
        _aliveFor = std::max(_aliveFor - seconds, 0.0f);
    }
    ReportStop(wasPlaying);
}

// Each system of an effect wakes and sleeps with its own object.
void ParticleSystem::OnEnable() {
    if (PlayOnAwake) PlayOwn();
}

// An inactive effect shows nothing and keeps no particles.
void ParticleSystem::OnDisable() { StopOwn(ParticleSystemStopBehavior::StopEmittingAndClear); }

void ParticleSystem::Update() { Advance(FrameLoop::Instance().DeltaTime()); }

}  // namespace Platform
